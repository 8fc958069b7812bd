// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of one window, built from its table: found by name, laid out at any scale.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

#include "qt/control_table.h"
#include "qt/controls.h"
#include "qt/picture_book.h"
#include "qt/scaler.h"

namespace raadsloep::qt {

class ControlSet {
  public:
    // Builds every control of `spec` inside `root`, which stands for the window's client area,
    // laid out for `scaler` before any is shown: a control shown without its size is laid out
    // by Qt for nothing.
    ControlSet(const WindowSpec& spec, PictureBook& book, QWidget* root, const Scaler& scaler);

    void ApplyScale(const Scaler& scaler);

    Control* Find(const QString& name) const { return byName_.value(name, nullptr); }
    template <typename T>
    T* Get(const QString& name) const {
        return dynamic_cast<T*>(Find(name));
    }
    QWidget* Widget(const QString& name) const;
    const std::vector<Control*>& all() const { return controls_; }

  private:
    Control* Create(const ControlSpec& spec, PictureBook& book, QWidget* parent);
    void Stack(const WindowSpec& spec);

    std::vector<Control*> controls_;  // owned by their parent widgets
    QHash<QString, Control*> byName_;
};

}  // namespace raadsloep::qt
