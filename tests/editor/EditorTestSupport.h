#pragma once

#include "COobEditorFrame.h"
#include "QtTestApplication.h"
#include "ui/FrameTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace fs = std::filesystem;

// The shipped order of battle, in the run folder the tests start in.
inline const char* const SHIPPED_OOB = "Marrach.oob";

inline std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteWholeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A created editor frame, shown offscreen with its first show handled (the
// start file read or the open dialog asked), its settings in a folder of
// their own and its message boxes and file dialogs answered by the test.
struct CEditorFixture : CWithQtApplication {
    std::unique_ptr<COobEditorFrame> Show(const std::string& startFile, int width = 900, int height = 700)
    {
        auto frame = std::make_unique<COobEditorFrame>(startFile.c_str());
        EXPECT_TRUE(frame->Create("Ironvale Order of Battle Editor"));
        frame->resize(width, height);
        frame->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return frame;
    }

    CTemporarySettings settings;
    CDialogAnswers answers;
    QTemporaryDir folder;
    fs::path Folder() const { return fs::path(folder.path().toStdString()); }
};

inline QTreeWidgetItem* SelectedItem(const COobEditorFrame& frame)
{
    return frame.GetTree()->currentItem();
}

// The item whose node has the name, in tree order; null when none.
inline QTreeWidgetItem* FindItem(const COobEditorFrame& frame, const char* name)
{
    const auto found = [name](auto& self, QTreeWidgetItem* item) -> QTreeWidgetItem* {
        const CObNode* node = COobEditorFrame::GetItemNode(item);
        if (node && node->m_name == name)
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            if (QTreeWidgetItem* match = self(self, item->child(i)))
                return match;
        return nullptr;
    };
    return found(found, frame.GetRootItem());
}

// Selects the item of the named node (null: the root), as a click does.
inline void SelectItem(COobEditorFrame& frame, const char* name)
{
    QTreeWidgetItem* item = name ? FindItem(frame, name) : frame.GetRootItem();
    ASSERT_NE(item, nullptr) << name;
    frame.GetTree()->setCurrentItem(item);
    frame.UpdateCommands();
}

// A choice in a list as the user makes it: the selection, then the list's
// signal of a choice.
inline void Choose(QComboBox& list, int index)
{
    list.setCurrentIndex(index);
    emit list.activated(index);
}

// Runs a command of the frame; the modal dialog it opens is handed to the
// filler, which ends it (a dialog still open afterwards is cancelled, so a
// test never hangs). Fails when no dialog opened.
inline void RunWithDialog(COobEditorFrame& frame, int command, const std::function<void(QDialog&)>& fill)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        opened = true;
        fill(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    frame.RunCommand(command);
    poll.stop();
    EXPECT_TRUE(opened) << "command " << command << " opened no dialog";
}
