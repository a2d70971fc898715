/*
 * Checks the help window from the outside: which page it shows, what its contents and index lists
 * hold, and what happens for unknown keywords and missing files. The fixture writes a small help
 * folder into a temporary directory and collects message boxes in a list instead of showing them.
 * Tests open help through ShowHelp, read the window's state and drive its widgets with signals and
 * key events.
 */
#include "CHelpWindow.h"
#include "MessageBox.h"
#include "QtTestApplication.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A help file "demo.hlp" whose folder holds a contents page with two
// links, two topics and an index with a line of each kind.
class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest()
    {
        QtTestApplication();
        const QString folder = m_root.path() + "/help/demo";
        QDir().mkpath(folder);
        Write(folder + "/index.html",
              "<html><head><title>Demo Help</title></head><body><h1>Demo</h1>"
              "<p><a href=\"first.html\">The <b>first</b> topic</a></p>"
              "<p><a href=\"second.html#part\">Second topic</a></p>"
              "<p><a href=\"https://example.org/\">Elsewhere</a></p></body></html>");
        Write(folder + "/first.html", "<html><body><h1>First</h1></body></html>");
        Write(folder + "/second.html", "<html><body><h1>Second</h1><a name=\"part\"></a></body></html>");
        // Three of these five lines are usable. The line without a tab has no page, and the page
        // of "Outside" leaves the help folder, so neither may appear in the index.
        Write(folder + "/keywords.txt",
              "Alpha Topic\tfirst.html\n"
              "beta\tsecond.html\n"
              "no tab on this line\n"
              "Outside\t../first.html\n"
              "Banner\tfirst.html\n");
        // Answering at once keeps a message box from waiting for a click during the test.
        SetMessageBoxSink([this](const CMessageBoxRequest& request) {
            m_messages.push_back(request.text);
            return ANSWER_OK;
        });
    }
    // The sink captures this fixture, so it has to be removed before the fixture is gone.
    ~HelpWindowTest() override { SetMessageBoxSink({}); }

    // A void function of its own, because ASSERT macros return from the function they are in and
    // cannot be used in a constructor.
    static void Write(const QString& path, const char* text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::string HelpFile(const char* name = "demo.hlp") const
    {
        // No file demo.hlp is ever written; the folder help/demo beside that path is what gets
        // opened.
        return (m_root.path() + "/" + name).toStdString();
    }

    QTemporaryDir m_root;
    std::vector<std::string> m_messages;
};

TEST_F(HelpWindowTest, TheFinderShowsTheContentsPageAndItsLinksInOrder)
{
    CHelpWindow* window = ShowHelp(nullptr, HelpFile().c_str(), HELP_FINDER);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Demo Help");
    EXPECT_EQ(window->GetPage().toStdString(), "index.html");
    EXPECT_FALSE(window->IsIndexShown());
    const auto* contents = window->findChild<QListWidget*>(QStringLiteral("contents"));
    ASSERT_EQ(contents->count(), 2); // the outside link is no topic
    // The link text is split by a <b> element, and its tags must not show up in the list.
    EXPECT_EQ(contents->item(0)->text().toStdString(), "The first topic");
    EXPECT_EQ(contents->item(1)->text().toStdString(), "Second topic");
    // Emitting the signal stands in for the user activating the entry. The link has the anchor
    // "#part", which GetPage leaves out.
    emit const_cast<QListWidget*>(contents)->itemActivated(contents->item(1));
    EXPECT_EQ(window->GetPage().toStdString(), "second.html");
}

TEST_F(HelpWindowTest, AKeywordOpensItsTopicWhateverItsCaseAndAnUnknownOneOpensTheIndex)
{
    struct {
        const char* keyword;
        const char* page; // null: the index opens with the keyword typed in
    } const cases[] = {
        {"Alpha Topic", "first.html"}, {"alpha topic", "first.html"}, {"BETA", "second.html"},
        {"Gamma", nullptr},            {"no tab on this line", nullptr}, {"Outside", nullptr},
    };
    for (const auto& c : cases) {
        // Each round starts from the contents page, so a page or index left by the previous
        // keyword cannot make a case pass.
        CHelpWindow* window = ShowHelp(nullptr, HelpFile().c_str(), HELP_CONTENTS);
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->IsIndexShown());
        EXPECT_EQ(ShowHelp(nullptr, HelpFile().c_str(), HELP_KEY, c.keyword), window) << c.keyword;
        if (c.page) {
            EXPECT_EQ(window->GetPage().toStdString(), c.page) << c.keyword;
            EXPECT_FALSE(window->IsIndexShown()) << c.keyword;
        } else {
            EXPECT_EQ(window->GetPage().toStdString(), "index.html") << c.keyword;
            EXPECT_TRUE(window->IsIndexShown()) << c.keyword;
            EXPECT_EQ(window->GetIndexText().toStdString(), c.keyword);
        }
        // Leaves the index before the next round, which begins by asserting that it is not shown.
        window->ShowFinder();
    }
    // An unknown keyword is answered by the index and must not raise a message as well.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HelpWindowTest, TheIndexIsSortedAndTypingSelectsTheFirstKeywordThatStartsSo)
{
    CHelpWindow* window = ShowHelp(nullptr, HelpFile().c_str(), HELP_KEY, "b");
    ASSERT_NE(window, nullptr);
    auto* box = window->findChild<QLineEdit*>();
    const auto* list = window->findChild<QListWidget*>(QStringLiteral("keywords"));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Alpha Topic");
    EXPECT_EQ(list->item(1)->text().toStdString(), "Banner");
    EXPECT_EQ(list->item(2)->text().toStdString(), "beta");
    // The keyword "b" from ShowHelp is already typed in and selects the first entry starting with
    // it, whatever its case.
    EXPECT_EQ(list->currentItem()->text().toStdString(), "Banner");
    // The event carries the text "e" because the line edit inserts the text, not the key code. It
    // has to extend the "b" to "be", which passes over Banner and selects beta.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
    QApplication::sendEvent(box, &e);
    EXPECT_EQ(list->currentItem()->text().toStdString(), "beta");
    // Return opens the topic of the selected entry.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(window->GetPage().toStdString(), "second.html");
}

TEST_F(HelpWindowTest, EachHelpFileHasOneWindowAndAMissingOneIsToldInAMessageBox)
{
    CHelpWindow* window = ShowHelp(nullptr, HelpFile().c_str(), HELP_FINDER);
    EXPECT_EQ(FindHelpWindow(HelpFile().c_str()), window);
    EXPECT_EQ(ShowHelp(nullptr, HelpFile().c_str(), HELP_CONTENTS), window);

    EXPECT_EQ(ShowHelp(nullptr, HelpFile("missing.hlp").c_str(), HELP_FINDER), nullptr);
    EXPECT_EQ(FindHelpWindow(HelpFile("missing.hlp").c_str()), nullptr);
    // The failed call must have produced one message, and the lookup after it none.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find("missing.hlp"), std::string::npos);
}

} // namespace
