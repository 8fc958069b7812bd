// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the editor.
#include "editor/editor_accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

#include "qt/announcer.h"

namespace raadsloep::editor {
namespace {

// A closed choice box whose chosen item is its text. Qt 6.4 gives a screen reader the item
// only through the list of the box's popup, which offers no selection to read: Orca then says
// "Groep: keuzevak" and nothing of the group, on the focus and on every change. As a text it
// is read with the box; opening the box and picking still works, from the keyboard as Qt's own.
class ChoiceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ChoiceAccessible(QComboBox* choice)
        : QAccessibleWidget(choice, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // The name is the chosen item, as Qt's box on Linux has it; the label names the box.
        return kind == QAccessible::Name || kind == QAccessible::Value
                   ? Chosen()
                   : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Choice()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    // Text: the chosen item, read-only, without a caret or a selection.
    QString text(int start, int end) const override { return Chosen().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Chosen().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    QComboBox* Choice() const { return static_cast<QComboBox*>(widget()); }
    QString Chosen() const { return Choice()->currentText(); }
};

QAccessibleInterface* EditorAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (dynamic_cast<qt::Announcer*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (auto* choice = qobject_cast<QComboBox*>(widget);
        choice != nullptr && !choice->isEditable()) {
        return new ChoiceAccessible(choice);
    }
    return nullptr;
}

}  // namespace

void InstallEditorAccessibility() {
    QAccessible::installFactory(&EditorAccessible);  // Qt keeps one entry per factory
}

}  // namespace raadsloep::editor
