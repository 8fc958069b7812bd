// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the game can show its windows here.
#include "qt/desktop_check.h"

#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>

namespace raadsloep::qt {
namespace {

QStringList PluginFolders() {
    QStringList folders;
    for (const QString& path : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                                   .split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders << path;
    }
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders << path + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

bool HasPlugin(const QString& platform) {
    const QString file = QStringLiteral("libq%1.so").arg(platform);
    for (const QString& folder : PluginFolders()) {
        if (QFileInfo(folder + QLatin1Char('/') + file).isFile()) {
            return true;
        }
    }
    return false;
}

bool XDisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool WaylandDisplayIsThere() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        return false;
    }
    if (!display.startsWith(QLatin1Char('/'))) {
        display = qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + display;
    }
    return QFileInfo::exists(display);
}

bool CanUse(const QString& platform) {
    if (!HasPlugin(platform)) {
        return false;
    }
    if (platform == QLatin1String("xcb")) {
        return XDisplayAnswers();
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return WaylandDisplayIsThere();
    }
    return true;  // offscreen, vnc and the like need no desktop of their own
}

}  // namespace

bool CanShowWindows() {
    QStringList platforms;
    // "name:options", several tried in turn when separated by ';'.
    for (const QString& entry :
         qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        platforms << entry.section(QLatin1Char(':'), 0, 0);
    }
    if (platforms.isEmpty()) {
        platforms << QStringLiteral("wayland") << QStringLiteral("xcb");
    }
    for (const QString& platform : platforms) {
        if (CanUse(platform)) {
            return true;
        }
    }
    return false;
}

}  // namespace raadsloep::qt
