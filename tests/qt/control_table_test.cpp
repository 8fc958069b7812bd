// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The window tables hang together: a slip in one row (a container's name, a picture's name, a
// number) would otherwise put a control in the wrong place or draw nothing, without a word.
#include "qt/control_table.h"

#include <QRect>
#include <QtTest>
#include <algorithm>

#include "qt/pictures.h"

Q_DECLARE_METATYPE(const raadsloep::qt::WindowSpec*)

namespace raadsloep::qt {
namespace {

const ControlSpec* Named(const WindowSpec& window, const QString& name) {
    const auto found = std::find_if(window.controls.begin(), window.controls.end(),
                                    [&](const ControlSpec& c) { return c.name == name; });
    return found != window.controls.end() ? &*found : nullptr;
}

bool HoldsControls(ControlKind kind) {
    return kind == ControlKind::kFrame || kind == ControlKind::kPictureBox;
}

// The area a control covers, in its container's twips; a line's ends are its corners.
QRect Area(const ControlSpec& c) {
    if (c.kind == ControlKind::kLine) {
        return QRect(QPoint(c.left, c.top), QPoint(c.width, c.height)).normalized();
    }
    return QRect(c.left, c.top, c.width, c.height);
}

}  // namespace

class ControlTableTest : public QObject {
    Q_OBJECT

  private slots:
    void eachControlLiesInAnEarlierContainer_data() { Windows(); }
    void eachControlLiesInAnEarlierContainer() {
        QFETCH(const WindowSpec*, window);
        QStringList seen;
        for (const ControlSpec& c : window->controls) {
            QVERIFY2(!seen.contains(c.name), qPrintable("twice: " + c.name));
            QRect room(0, 0, window->clientWidth, window->clientHeight);
            if (!c.container.isEmpty()) {
                QVERIFY2(seen.contains(c.container), qPrintable(c.name + " before its container"));
                const ControlSpec* container = Named(*window, c.container);
                QVERIFY2(HoldsControls(container->kind), qPrintable(c.container));
                room = QRect(0, 0, container->width, container->height);
            }
            QVERIFY2(room.contains(Area(c)), qPrintable(c.name + " reaches out of its container"));
            seen.push_back(c.name);
        }
    }

    // Picture boxes and images draw a picture of the book; no other control names one.
    void everyPictureIsInTheBook_data() { Windows(); }
    void everyPictureIsInTheBook() {
        QFETCH(const WindowSpec*, window);
        for (const ControlSpec& c : window->controls) {
            const bool pictured =
                c.kind == ControlKind::kImage || c.kind == ControlKind::kPictureBox;
            QVERIFY2(pictured == !c.picture.isEmpty(), qPrintable(c.name));
            QVERIFY2(!pictured || FindPicture(c.picture) != nullptr, qPrintable(c.picture));
        }
    }

    // The stacking orders siblings: each group names controls of one container, each once.
    void theStackingNamesSiblings_data() { Windows(); }
    void theStackingNamesSiblings() {
        QFETCH(const WindowSpec*, window);
        QStringList stacked;
        for (const auto& frontFirst : window->stacking) {
            QVERIFY(!frontFirst.empty());
            const ControlSpec* first = Named(*window, frontFirst.front());
            QVERIFY2(first != nullptr, qPrintable(frontFirst.front()));
            for (const QString& name : frontFirst) {
                const ControlSpec* c = Named(*window, name);
                QVERIFY2(c != nullptr, qPrintable(name));
                QCOMPARE(c->container, first->container);
                QVERIFY2(!stacked.contains(name), qPrintable("stacked twice: " + name));
                stacked.push_back(name);
            }
        }
    }

  private:
    static void Windows() {
        QTest::addColumn<const WindowSpec*>("window");
        QTest::newRow("main") << &MainWindowSpec();
        QTest::newRow("splash") << &SplashWindowSpec();
    }
};

}  // namespace raadsloep::qt

QTEST_MAIN(raadsloep::qt::ControlTableTest)
#include "control_table_test.moc"
