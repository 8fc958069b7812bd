// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept room of a message.
#include "editor/message_room.h"

#include <QEvent>
#include <QResizeEvent>
#include <algorithm>

namespace raadsloep::editor {

MessageRoom::MessageRoom(int lines, QWidget* parent)
    : QWidget(parent), least_(fontMetrics().lineSpacing() * lines), room_(least_) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MessageRoom::Hold(QLabel* label) {
    label_ = label;
    label_->setParent(this);
    label_->setGeometry(rect());
    Grow();
}

QSize MessageRoom::sizeHint() const {
    return {label_ != nullptr ? label_->sizeHint().width() : 0, room_};
}

QSize MessageRoom::minimumSizeHint() const {
    return {0, room_};
}

int MessageRoom::Needed() const {
    if (label_ == nullptr || label_->text().isEmpty()) {
        return 0;
    }
    return label_->heightForWidth(std::max(1, width()));
}

void MessageRoom::Grow() {
    if (const int needed = Needed(); needed > room_) {
        room_ = needed;
        updateGeometry();  // the one layout a longer message costs
    }
}

bool MessageRoom::event(QEvent* event) {
    // A new text asks the label's parent, this room without a layout, to lay it out: only the
    // room itself may need more height, and the window is left alone when it does not.
    if (event->type() == QEvent::LayoutRequest) {
        Grow();
        return true;
    }
    return QWidget::event(event);
}

void MessageRoom::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (label_ != nullptr) {
        label_->setGeometry(rect());
    }
    if (event->oldSize().width() != event->size().width()) {
        // Another width wraps the messages anew: the room is measured for this one's text.
        const int room = std::max(least_, Needed());
        if (room != room_) {
            room_ = room;
            updateGeometry();
        }
    }
}

}  // namespace raadsloep::editor
