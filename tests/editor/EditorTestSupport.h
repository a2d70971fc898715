#pragma once

#include "COobEditorFrame.h"
#include "QtTestApplication.h"
#include "ui/FrameTestSupport.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include <filesystem>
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
