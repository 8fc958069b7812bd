// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers get from the windows.
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "qt/announcer.h"
#include "qt/controls.h"

namespace raadsloep::qt {
namespace {

// Pictures, shapes and lines are told by the picture box that holds them; a silent label by the
// control that reads it out with its neighbours.
bool IsSilent(const QWidget* widget) {
    const auto* control = dynamic_cast<const Control*>(widget);
    if (control == nullptr) {
        return false;
    }
    switch (control->spec().kind) {
        case ControlKind::kImage:
        case ControlKind::kShape:
        case ControlKind::kLine:
            return true;
        default:
            return control->spec().silent;
    }
}

// The inner widget of a picture box, which holds its controls.
bool IsPictureClient(const QWidget* widget) {
    auto* box = dynamic_cast<PictureBoxControl*>(widget->parentWidget());
    return box != nullptr && box->client() == widget;
}

void CollectSpoken(const QWidget* container, QList<QWidget*>& spoken) {
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || IsSilent(widget)) {
            continue;
        }
        if (IsPictureClient(widget)) {
            CollectSpoken(widget, spoken);  // the box speaks for its inside
        } else {
            spoken.push_back(widget);
        }
    }
}

// A frame, a picture box or a picture box's inside, with only its speaking controls as children.
class ContainerAccessible : public QAccessibleWidget {
  public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Spoken().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> spoken = Spoken();
        return index >= 0 && index < spoken.size()
                   ? QAccessible::queryAccessibleInterface(spoken[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return static_cast<int>(Spoken().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> Spoken() const {
        QList<QWidget*> spoken;
        CollectSpoken(widget(), spoken);
        return spoken;
    }
};

QAccessibleInterface* GameAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (dynamic_cast<FrameControl*>(widget) != nullptr) {
        return new ContainerAccessible(widget, QAccessible::Grouping);
    }
    if (dynamic_cast<PictureBoxControl*>(widget) != nullptr) {
        return new ContainerAccessible(widget, QAccessible::Graphic);
    }
    if (IsPictureClient(widget)) {
        return new ContainerAccessible(widget, QAccessible::Client);
    }
    if (dynamic_cast<Announcer*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(&GameAccessible);  // Qt keeps one entry per factory
}

// Qt 6.4 tells a screen reader of the change with the object where the text belongs, and Orca
// fails on that when the object has the focus; what happened is told by the announcer anyway.
void SetSpokenName(QWidget* widget, const QString& name) {
    if (widget != nullptr && !widget->hasFocus() && widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void SetSpokenDescription(QWidget* widget, const QString& description) {
    if (widget != nullptr && !widget->hasFocus() &&
        widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

}  // namespace raadsloep::qt
