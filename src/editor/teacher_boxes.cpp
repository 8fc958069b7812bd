// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's question and warning boxes, with Dutch buttons a screen reader can name.
#include "editor/teacher_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "editor/focus_ring.h"

namespace raadsloep::editor {

// The first answer gets YesRole, the last of three or more RejectRole and the others NoRole: three
// answers give Yes, No, Reject, two give Yes and No. The platform orders buttons by role, so Enter
// and Escape are set apart from the roles below. Answers are told apart by their text, so they
// must differ.
QString AskTeacher(QWidget* window, const QString& text, const QStringList& answers,
                   const QString& normal) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Raadsloep woordenlijsten"), text,
                    QMessageBox::NoButton, window);
    for (const QString& answer : answers) {
        const auto role = answer == answers.front()                        ? QMessageBox::YesRole
                          : answer == answers.back() && answers.size() > 2 ? QMessageBox::RejectRole
                                                                           : QMessageBox::NoRole;
        QPushButton* button = box.addButton(answer, role);
        button->setAccessibleName(answer);
        if (answer == normal) {
            box.setDefaultButton(button);
        }
        if (answer == answers.back()) {
            box.setEscapeButton(button);  // Escape: the last answer, which changes nothing
        }
    }
    RingFocusedButtons(box);
    box.exec();
    // clickedButton() is null when no button ended the box. The cast holds because addButton makes
    // QPushButtons, and the text is taken before the box and its buttons go.
    return box.clickedButton() != nullptr ? static_cast<QPushButton*>(box.clickedButton())->text()
                                          : QString();
}

void TellTeacher(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Raadsloep woordenlijsten"), text,
                    QMessageBox::NoButton, window);
    // As the one button of the box, OK is also what Qt takes for Escape.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)
        ->setAccessibleName(QStringLiteral("OK"));
    RingFocusedButtons(box);
    box.exec();
}

}  // namespace raadsloep::editor
