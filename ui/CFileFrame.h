#pragma once

#include "CGameApp.h"
#include "CViewFrame.h"

class CFileSelDialog;

// Layer 12 of the main frame: the File menu, the start-up dispatch of the
// command line or of the file selection, new battles from scenario files
// with their start options, and the battle files.
class CFileFrame : public CViewFrame {
    Q_OBJECT

public:
    CFileFrame(const char* startFileName, EStartMode startMode, bool openFlag);
    ~CFileFrame() override;

    const CStr& GetStartFileName() const { return m_startFileName; }
    EStartMode GetStartMode() const { return m_startMode; }
    bool GetOpenFlag() const { return m_openFlag; }

    // The start-up dispatch, at the first paint.
    bool OnStartup() override;
    // "FileSelDialog": on OK its choice becomes the start file, mode and
    // open flag; false on Cancel.
    bool PromptForStart();
    // Starts a new battle from a scenario file with the start options
    // chosen; false, leaving no battle, when it was not read.
    bool OpenScenario(const char* fileName);
    // The start options dialog of the play mode; the rules chosen are kept
    // for the next new battle.
    void ChooseStartOptions(int computerControl[2], bool fogOfWar[2], int& advantage, unsigned int& rules);
    // Reads a saved battle, whose name becomes the frame's; a file that does
    // not open changes nothing, nor does a refused play-by-e-mail or hot-seat
    // file; a battle file that does not read leaves no battle and no file
    // name.
    void OpenBattleFile(const char* fileName);

    // Asks for a scenario file and starts it.
    void NewDocument() override;
    bool ReadDocument(std::istream& in) override;
    bool WriteDocument(std::ostream& out) override;
    void GetOpenFileType(CFileTypeInfo& info) override;
    void GetSaveFileType(CFileTypeInfo& info) override;
    bool AdvanceTurn(bool fromUser) override;
    bool OnGameStarted() override;
    // The host's postponed start, or the news of a new key.
    void OnEncryptionKeyReceived() override;

    // Commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileSelection();
    void OnFileSnapshot();
    void OnFileReplay();

private:
    // The dialog's start mode, open flag and file name become the start's.
    void TakeStartChoice(const CFileSelDialog& dialog);
    // Steps 4 to 6 of the start-up: the play mode, then the battle file or
    // the scenario of the start choice.
    void StartChosenFile(bool fromFileSelection);
    // The refusal of a File command in this state, or null.
    const char* GetNewOrOpenRefusal(const char* callerText, const char* remoteText);
    const char* GetSaveRefusal();
    // A hot-seat battle starts: the player of the side to move is called to
    // the screen, which shows only what that side may see.
    void HandOverHotSeat();

    CStr m_startFileName;
    EStartMode m_startMode;
    bool m_openFlag;
};
