// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the hardening tests of the real window: the process's memory, and a pupil who
// answers every modal box at once and remembers what it said.
#pragma once

#include <unistd.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "qt/box_watch.h"

namespace raadsloep::hardening {

// Whether this build keeps freed memory on purpose (AddressSanitizer's quarantine), so that the
// resident size says nothing about what the game holds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMemoryIsQuarantined = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMemoryIsQuarantined = true;
#else
inline constexpr bool kMemoryIsQuarantined = false;
#endif
#else
inline constexpr bool kMemoryIsQuarantined = false;
#endif

// Resident memory now, in bytes.
inline long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The most resident memory since the last ResetPeakResident (or the start), in bytes.
inline long long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            std::istringstream fields(line.substr(6));
            long long kilobytes = 0;
            fields >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

// Lets the peak start again from the resident size now; false where the kernel cannot.
inline bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

// Answers the next modal boxes from inside their own event loops: OK on a message box, and on
// an input box the text that `typeInto` gives for its prompt. Keeps the texts it saw. While it
// lives, every box is one asked for.
class Pupil : public QObject {
  public:
    using Typing = std::function<QString(const QString& prompt)>;

    explicit Pupil(Typing typeInto, int pollMilliseconds = 5) : typeInto_(std::move(typeInto)) {
        poll_.setInterval(pollMilliseconds);
        connect(&poll_, &QTimer::timeout, this, &Pupil::Answer);
        poll_.start();
    }

    QStringList messages;  // "title|text" of every message box
    QStringList prompts;   // the prompt of every input box

  private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->windowTitle() + '|' + box->text();
            box->defaultButton()->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            prompts << input->labelText();
            input->setTextValue(typeInto_(input->labelText()));
            for (auto* button : input->findChildren<QPushButton*>()) {
                if (button->text() == QLatin1String("OK")) {
                    button->click();
                }
            }
        }
    }

    Typing typeInto_;
    QTimer poll_;
    qt::AwaitingBox awaiting_;
};

}  // namespace raadsloep::hardening
