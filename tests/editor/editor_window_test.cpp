// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Raadsloep woordenlijsten as a teacher uses it, offscreen, with real keys and clicks: the
// shipped words of a group, a word refused as it is typed, Save held back with its reason,
// saving, reading the file back with raadsloep-woorden, going back to the shipped words and
// closing with unsaved changes.
#include "editor/editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "qt/qt_test_support.h"
#include "support/temp_folder.h"

namespace raadsloep::editor {

using qt::OnNextDialog;
using qt::Press;

class EditorWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<testing::TempFolder> root_;
    std::unique_ptr<EditorWindow> window_;

    std::string UserFile() const { return *root_ / "home/raadsloep/db/5.kwl"; }

    // The user's and the school's folders are the test's own; the shipped words are the build's.
    void Open() {
        root_ = std::make_unique<testing::TempFolder>();
        window_ = std::make_unique<EditorWindow>(
            std::vector<std::string>{*root_ / "home/raadsloep/db", *root_ / "school/raadsloep/db",
                                     std::string(RAADSLOEP_BUILD_DIR) + "/db"},
            DutchSpeller());
        window_->resize(1280, 800);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        auto* group = Find<QComboBox>("groep");
        group->setFocus();
        QTest::keyClick(group, Qt::Key_Down);
        QTest::keyClick(group, Qt::Key_Down);  // groep 5
        QCOMPARE(window_->group(), 5);
        n_ = Find<QListWidget>("nivo1")->count();
        QVERIFY(n_ > 1);
    }
    int n_ = 0;  // the size of each shipped level of group 5
    QString Words(int count, int needed = 0) const {
        return needed > 0 ? QStringLiteral("%1 woorden, nog %2 nodig").arg(count).arg(needed)
                          : QStringLiteral("%1 woorden").arg(count);
    }

    template <typename T>
    T* Find(const QString& name) const {
        T* found = window_->findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no %s", qPrintable(name));
        }
        return found;
    }
    QString Text(const QString& label) const { return Find<QLabel>(label)->text(); }

    void ClickItem(int level, int row) {
        auto* list = Find<QListWidget>(QStringLiteral("nivo%1").arg(level));
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(list->currentRow(), row);
    }

    // A word none of the levels has yet.
    QString NewWord() const {
        for (const char* word : {"kompas", "zeilboot", "vuurtoren", "kapitein", "walvis",
                                 "roeiboot", "zandkasteel", "ankerketting"}) {
            if (window_->model().TryWord(2, word).empty()) {
                return word;
            }
        }
        return {};
    }

    void Shoot(const QString& name) {
        const QString folder = qEnvironmentVariable("RAADSLOEP_EDITOR_SHOTS");
        if (!folder.isEmpty()) {
            window_->grab().save(folder + '/' + name + ".png");
        }
    }

  private slots:
    void initTestCase() { qt::IgnoreOffscreenNotices(); }
    void init() { Open(); }
    void cleanup() {
        window_.reset();
        root_.reset();
    }

    void theShippedWordsOfTheGroupStandSideBySide() {
        QVERIFY(Text("bron").contains("meegeleverde woorden"));
        QVERIFY(Text("bron").contains(QString(RAADSLOEP_BUILD_DIR) + "/db/5.kwl"));
        for (int level = 1; level <= 5; ++level) {
            QCOMPARE(Find<QListWidget>(QStringLiteral("nivo%1").arg(level))->count(), n_);
            QCOMPARE(Text(QStringLiteral("aantal%1").arg(level)), Words(n_));
        }
        QVERIFY(Find<QPushButton>("opslaan")->isEnabled());
        QVERIFY(!Find<QPushButton>("terug")->isEnabled());  // there is no own file yet
        QVERIFY(Text("volgorde").contains(QString::fromStdString(*root_ / "home/raadsloep/db")));
        for (auto* widget : window_->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
                widget->inherits("QAbstractButton") + widget->inherits("QLineEdit") +
                        widget->inherits("QAbstractItemView") + widget->inherits("QComboBox") >
                    0) {
                QVERIFY2(!widget->accessibleName().isEmpty(), widget->metaObject()->className());
            }
        }
        Shoot("editor-groep5");
    }

    void aCapitalIsRefusedAsItIsTyped() {
        auto* entry = Find<QLineEdit>("nieuw1");
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClicks(entry, "Maan");
        QVERIFY(Text("controle1").contains("\"Maan\" mag alleen de kleine letters a tot en met z"));
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClick(entry, Qt::Key_Backspace);
        QVERIFY(Text("controle1").isEmpty());
        QTest::keyClicks(entry, "Maan");
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(Find<QListWidget>("nivo1")->count(), n_ + 1);
        QVERIFY(!Find<QPushButton>("opslaan")->isEnabled());
        QVERIFY(Text("reden").startsWith("Opslaan kan niet: "));
        auto* remarks = Find<QListWidget>("meldingen");
        QVERIFY(!remarks
                     ->findItems(
                         QStringLiteral("Nivo 1, woord %1: Fout: \"Maan\" mag alleen").arg(n_ + 1),
                         Qt::MatchStartsWith)
                     .isEmpty());
    }

    void anUnknownWordIsAdviceWithSuggestions() {
        if (!DutchSpeller()) {
            QSKIP("hunspell-nl is not installed");
        }
        ClickItem(2, 3);
        QTest::keyClick(Find<QListWidget>("nivo2"), Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        static_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClicks(editor, "dolfein");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(window_->model().Level(2).at(3), std::string("dolfein"));
        const auto found = Find<QListWidget>("meldingen")
                               ->findItems(
                                   "Nivo 2, woord 4: Let op: \"dolfein\" staat niet in het "
                                   "Nederlandse woordenboek",
                                   Qt::MatchStartsWith);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.front()->text().contains("dolfijn"), qPrintable(found.front()->text()));
        QVERIFY(Find<QPushButton>("opslaan")->isEnabled());  // advice, not a refusal

        // With refusals too, for the picture of what a teacher sees.
        QTest::mouseClick(Find<QLineEdit>("nieuw1"), Qt::LeftButton);
        QTest::keyClicks(Find<QLineEdit>("nieuw1"), "Maan");
        QTest::keyClick(Find<QLineEdit>("nieuw1"), Qt::Key_Return);
        QTest::mouseClick(Find<QLineEdit>("nieuw3"), Qt::LeftButton);
        const QString existing = Find<QListWidget>("nivo3")->item(1)->text();
        QTest::keyClicks(Find<QLineEdit>("nieuw3"), existing);
        QVERIFY(Text("controle3").contains("\"" + existing + "\" staat al in nivo 3 (woord 2)"));
        Shoot("editor-fouten");
    }

    void unequalLevelsHoldSaveBackThenTheFileIsSavedAndReadBack() {
        ClickItem(2, 0);
        const QString removed = Find<QListWidget>("nivo2")->item(0)->text();
        QTest::keyClick(Find<QListWidget>("nivo2"), Qt::Key_Delete);
        QCOMPARE(Text("aantal2"), Words(n_ - 1, 1));
        QCOMPARE(Text("aantal1"), Words(n_));
        QVERIFY(Find<QPushButton>("opslaan")->isEnabled());  // levels may differ in size

        // Changed in the list itself: the first word of level 3 typed over.
        const QString changed = NewWord();
        ClickItem(3, 0);
        QTest::keyClick(Find<QListWidget>("nivo3"), Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr && editor->inherits("QLineEdit"));
        static_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClicks(editor, changed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(window_->model().Level(3).front(), changed.toStdString());
        QCOMPARE(Find<QListWidget>("nivo3")->item(0)->text(), changed);

        const QString word = NewWord();
        QVERIFY(!word.isEmpty() && word != changed);
        QTest::mouseClick(Find<QLineEdit>("nieuw2"), Qt::LeftButton);
        QTest::keyClicks(Find<QLineEdit>("nieuw2"), word);
        QTest::mouseClick(Find<QPushButton>("toevoegen2"), Qt::LeftButton);
        QCOMPARE(Text("aantal2"), Words(n_));
        QVERIFY2(Find<QPushButton>("opslaan")->isEnabled(), qPrintable(Text("reden")));
        QVERIFY(Text("reden").isEmpty());
        QTest::mouseClick(Find<QPushButton>("opslaan"), Qt::LeftButton);
        QVERIFY(std::filesystem::exists(UserFile()));
        QVERIFY(Text("bron").contains("eigen woorden van deze gebruiker"));
        QVERIFY(Find<QPushButton>("terug")->isEnabled());

        QProcess lees;
        lees.start(QString(RAADSLOEP_BUILD_DIR) + "/raadsloep-woorden",
                   {"lees", QString::fromStdString(UserFile())});
        QVERIFY(lees.waitForFinished(10000));
        QCOMPARE(lees.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(lees.readAllStandardOutput()).split('\n');
        const auto level2 = lines.indexOf("[nivo 2]");
        const auto level3 = lines.indexOf("[nivo 3]");
        QVERIFY(level2 > 0 && level3 > level2);
        QCOMPARE(lines.at(level3 - 1), word);  // added at the end of level 2
        QVERIFY(!lines.contains(removed));
        QCOMPARE(lines.at(level3 + 1), changed);
    }

    void manyWordsArePastedOneALine() {
        QApplication::clipboard()->setText("  kompas\nwalvis\r\n\nkapitein  \n");
        ClickItem(4, 1);
        QTest::keyClick(Find<QListWidget>("nivo4"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Find<QListWidget>("nivo4")->count(), n_ + 3);
        QCOMPARE(Find<QListWidget>("nivo4")->item(2)->text(), QString("kompas"));
        QCOMPARE(Find<QListWidget>("nivo4")->item(4)->text(), QString("kapitein"));
        QCOMPARE(Text("aantal1"), Words(n_, 3));
        QCOMPARE(Text("status"), QString("3 woorden geplakt in nivo 4."));
    }

    void aBrokenOwnFileIsShownAsBrokenNotPassedOver() {
        testing::WriteBytes(UserFile(), "");
        auto* group = Find<QComboBox>("groep");
        QTest::keyClick(group, Qt::Key_Up);
        QTest::keyClick(group, Qt::Key_Down);
        QVERIFY(Text("bron").contains("eigen woorden van deze gebruiker"));
        QVERIFY2(
            Text("status").contains(QString::fromStdString(UserFile()) + ": het bestand is leeg"),
            qPrintable(Text("status")));
        QCOMPARE(Find<QListWidget>("nivo1")->count(), 0);
        QVERIFY(Find<QPushButton>("terug")->isEnabled());
    }

    void backToTheShippedWordsAfterYes() {
        QTest::mouseClick(Find<QPushButton>("opslaan"), Qt::LeftButton);
        QVERIFY(std::filesystem::exists(UserFile()));
        auto answering = OnNextDialog([](QWidget* box) { Press(box, "Nee"); });
        QTest::mouseClick(Find<QPushButton>("terug"), Qt::LeftButton);
        QVERIFY(std::filesystem::exists(UserFile()));
        QString asked;
        answering = OnNextDialog([&](QWidget* box) {
            asked = qt::LabelText(box);
            Press(box, "Ja");
        });
        QTest::mouseClick(Find<QPushButton>("terug"), Qt::LeftButton);
        QVERIFY(asked.contains("Het spel gebruikt daarna weer de meegeleverde woorden."));
        QVERIFY(!std::filesystem::exists(UserFile()));
        QVERIFY(Text("bron").contains("meegeleverde woorden"));
    }

    void unsavedChangesAreAskedAboutOnClosing() {
        ClickItem(4, 2);
        QTest::keyClick(Find<QListWidget>("nivo4"), Qt::Key_Down, Qt::AltModifier);
        QVERIFY(window_->model().Changed());
        QString asked;
        auto answering = OnNextDialog([&](QWidget* box) {
            asked = qt::LabelText(box);
            Press(box, "Annuleren");
        });
        QVERIFY(!window_->close());
        QVERIFY(asked.contains("De woorden van groep 5 zijn gewijzigd. Wilt u ze opslaan?"));
        QVERIFY(window_->isVisible());
        answering = OnNextDialog([](QWidget* box) { Press(box, "Nee"); });
        QVERIFY(window_->close());
        QVERIFY(!std::filesystem::exists(UserFile()));
    }

    void forEveryoneOnlyWhereTheProgramMayWrite() {
        auto* forAll = Find<QPushButton>("opslaanvooralle");
        QVERIFY(!forAll->isHidden());  // the test's own school folder can be written
        QTest::mouseClick(forAll, Qt::LeftButton);
        QVERIFY(std::filesystem::exists(*root_ / "school/raadsloep/db/5.kwl"));
        QVERIFY(Text("bron").contains("woorden van de school"));

        const testing::TempFolder other;
        testing::WriteBytes(other / "school", "a file where a folder should be");
        EditorWindow locked({other / "home/raadsloep/db", other / "school/raadsloep/db",
                             std::string(RAADSLOEP_BUILD_DIR) + "/db"},
                            nullptr);
        QVERIFY(locked.findChild<QPushButton*>("opslaanvooralle")->isHidden());
    }

    // Last: changes the application font, as a desktop set to large letters would.
    void onALargeScreenWithLargeLetters() {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * 2.2);
        QApplication::setFont(font);
        Open();
        window_->resize(3840, 2160);
        QApplication::processEvents();
        auto* list = Find<QListWidget>("nivo1");
        QVERIFY(list->visualItemRect(list->item(0)).height() >= QFontMetrics(font).height());
        Shoot("editor-groot");
    }
};

}  // namespace raadsloep::editor

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::editor::EditorWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "editor_window_test.moc"
