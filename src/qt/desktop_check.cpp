// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Qt for the game and the editor; where Qt finds no desktop to show windows on, says so in
// Dutch.
#include "qt/desktop_check.h"

#include <QByteArray>
#include <QMessageLogger>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace raadsloep::qt {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
    QString line;  // as Qt would have written it
};

// Qt's messages while the application is being created. Qt reports a platform it cannot start
// as a fatal message and aborts; the lines before it only explain that failure, so they wait
// until it is known whether one comes.
class StartMessages {
  public:
    explicit StartMessages(std::string_view noDesktop) : noDesktop_(noDesktop) {
        current_ = this;
        previous_ = qInstallMessageHandler(&StartMessages::Receive);
    }
    ~StartMessages() {
        qInstallMessageHandler(previous_);
        const std::lock_guard lock(mutex_);
        current_ = nullptr;
        for (const HeldMessage& message : held_) {
            PassOn(message);
        }
    }
    StartMessages(const StartMessages&) = delete;
    StartMessages& operator=(const StartMessages&) = delete;

  private:
    // Qt may already log from a thread of its own (D-Bus) while it starts.
    static void Receive(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        const std::lock_guard lock(mutex_);
        if (current_ == nullptr) {  // came in just as the start ended
            std::fprintf(stderr, "%s\n",
                         qFormatLogMessage(type, context, text).toLocal8Bit().constData());
            return;
        }
        if (type == QtFatalMsg) {
            SayNoDesktop();
        }
        current_->held_.push_back(
            {type, context.category != nullptr ? QByteArray(context.category) : QByteArray(), text,
             qFormatLogMessage(type, context, text)});
    }

    // The Dutch sentence first, then what Qt said before it gave up, for whoever looks further.
    [[noreturn]] static void SayNoDesktop() {
        const std::string_view said = current_->noDesktop_;
        std::fwrite(said.data(), 1, said.size(), stderr);
        for (const HeldMessage& message : current_->held_) {
            std::fprintf(stderr, "%s\n", message.line.toLocal8Bit().constData());
        }
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);  // Qt is half started: nothing of it may run on
    }

    static void PassOn(const HeldMessage& message) {
        const QMessageLogger logger(
            nullptr, 0, nullptr,
            message.category.isEmpty() ? "default" : message.category.constData());
        const QByteArray text = message.text.toUtf8();
        switch (message.type) {
            case QtDebugMsg:
                logger.debug("%s", text.constData());
                break;
            case QtInfoMsg:
                logger.info("%s", text.constData());
                break;
            case QtWarningMsg:
                logger.warning("%s", text.constData());
                break;
            case QtCriticalMsg:
            case QtFatalMsg:
                logger.critical("%s", text.constData());
                break;
        }
    }

    // A message handler is a plain function, so it finds its messages here, and only while
    // StartApplication creates the application.
    static inline StartMessages* current_ = nullptr;
    static inline std::mutex mutex_;
    std::string_view noDesktop_;
    QtMessageHandler previous_ = nullptr;
    std::vector<HeldMessage> held_;
};

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, std::string_view noDesktop) {
    const StartMessages messages(noDesktop);
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace raadsloep::qt
