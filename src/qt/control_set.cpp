// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of one window, built from its table.
#include "qt/control_set.h"

#include "qt/accessibility.h"

namespace raadsloep::qt {
namespace {

// Kinds that fall to the default keep the place the window's stacking lists give them; a new kind
// counts as lightweight until it is named here.
bool IsWindowed(ControlKind kind) {
    switch (kind) {
        case ControlKind::kFrame:
        case ControlKind::kPictureBox:
        case ControlKind::kButton:
        case ControlKind::kListBox:
            return true;
        default:
            return false;
    }
}

}  // namespace

ControlSet::ControlSet(const WindowSpec& spec, PictureBook& book, QWidget* root,
                       const Scaler& scaler) {
    InstallAccessibility();  // before any control: Qt keeps the first interface it makes
    for (const ControlSpec& control : spec.controls) {
        QWidget* parent = root;
        // Find sees only the controls built so far, so a container's row must precede its
        // contents. An unknown name, or a container without a client widget, leaves the control
        // directly in the root.
        if (!control.container.isEmpty()) {
            Control* container = Find(control.container);
            if (container != nullptr && container->client() != nullptr) {
                parent = container->client();
            }
        }
        Control* created = Create(control, book, parent);
        created->widget()->setObjectName(control.name);
        if (!control.spokenName.isEmpty()) {
            created->widget()->setAccessibleName(control.spokenName);
        }
        if (!control.spokenDescription.isEmpty()) {
            created->widget()->setAccessibleDescription(control.spokenDescription);
        }
        controls_.push_back(created);
        // With a duplicate name the later control replaces the earlier one in lookups, though both
        // stay in controls_.
        byName_.insert(control.name, created);
    }
    Stack(spec);
    ApplyScale(scaler);
    // Hiding explicitly matters as well: Qt would otherwise show the child along with its parent.
    for (Control* control : controls_) {
        control->widget()->setVisible(control->spec().shown);
    }
}

Control* ControlSet::Create(const ControlSpec& spec, PictureBook& book, QWidget* parent) {
    switch (spec.kind) {
        case ControlKind::kFrame:
            return new FrameControl(spec, parent);
        case ControlKind::kPictureBox:
            return new PictureBoxControl(spec, book, parent);
        case ControlKind::kLabel:
            return new LabelControl(spec, parent);
        case ControlKind::kImage:
            return new ImageControl(spec, book, parent);
        case ControlKind::kShape:
            return new ShapeControl(spec, parent);
        case ControlKind::kLine:
            return new LineControl(spec, parent);
        case ControlKind::kButton:
            return new ButtonControl(spec, parent);
        case ControlKind::kListBox:
            return new LetterRowControl(spec, parent);
    }
    // Reached only by a kind without a case above; the constructor uses the result unchecked, so
    // it must not be null.
    return new LabelControl(spec, parent);
}

// Lightweight controls in the listed order, front first; windowed ones in front of them all.
void ControlSet::Stack(const WindowSpec& spec) {
    for (const auto& frontFirst : spec.stacking) {
        // raise() puts a widget above its siblings, so the walk runs from back to front: of
        // {"imdicht", "imopen"}, imopen is raised first and imdicht ends on top. Names without a
        // control are skipped.
        for (auto name = frontFirst.rbegin(); name != frontFirst.rend(); ++name) {
            if (QWidget* w = Widget(*name)) {
                w->raise();
            }
        }
    }
    // Must follow the lists, or a listed control could cover a button. Overlapping windowed
    // siblings end with the later-built one in front.
    for (Control* control : controls_) {
        if (IsWindowed(control->spec().kind)) {
            control->widget()->raise();
        }
    }
}

QWidget* ControlSet::Widget(const QString& name) const {
    Control* control = Find(name);
    return control != nullptr ? control->widget() : nullptr;
}

// Hidden controls are scaled too, so one shown later already fits the current scale.
void ControlSet::ApplyScale(const Scaler& scaler) {
    for (Control* control : controls_) {  // containers come before what they hold
        control->ApplyScale(scaler);
    }
}

}  // namespace raadsloep::qt
