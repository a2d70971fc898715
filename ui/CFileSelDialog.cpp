/*
 * Lets the user pick a scenario or a saved battle from the current directory together with a play
 * mode, and previews the head of the picked file. The status and mode buttons set m_new and
 * m_mode, which decide the file pattern. FillFileList rebuilds the list from them and ends in
 * OnSelectFile, which sets m_fileName and fills the preview through ReadFileHeader. The click
 * handlers therefore store the new state before they refill. In mode 2 nothing is listed, so the
 * file name stays empty.
 */
#include "CFileSelDialog.h"

#include "DialogControls.h"
#include "DialogHelp.h"
#include "MessageBox.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr const char* kCaption = "File Selection Dialog";
constexpr int kScenarioHeaderLines = 12; // skipped before the "0" line is sought
constexpr int kMaxEntryLength = 1024;

// The result comes from the stream state after the read. A failed stream stays failed, so callers
// may go on reading past the end of a short file.
bool ReadLine(std::istream& in, CStr& line)
{
    line.GetLine(in);
    return !in.fail();
}

bool IsEnciphered(const CStr& line)
{
    return line == "----- PEMX Header -----" || line == "----- PEMY Header -----";
}

// The part of the line after its last blank.
CStr LastWord(const CStr& line)
{
    // "Turns 24" gives "24"; a line without a blank comes back whole, and one that ends in a blank
    // gives an empty string.
    const char* text = line.GetText();
    const char* blank = std::strrchr(text, ' ');
    return CStr(blank ? blank + 1 : text);
}

// The ids 104 to 107 become the modes 0 to 3 by subtraction. Hot-seat, 108, would become 4 that
// way, but its mode is 5.
int ModeOfButton(int id)
{
    return id == CFileSelDialog::ID_HOT_SEAT ? 5 : id - CFileSelDialog::ID_NORMAL;
}

// The button gets the same id in the group as it has as a control, so checkedId() can be compared
// with the ID_ values directly.
QRadioButton* AddRadio(QButtonGroup* group, QLayout* layout, const char* text, int id)
{
    auto* button = new QRadioButton(QString::fromLatin1(text));
    SetControlId(button, id);
    group->addButton(button, id);
    layout->addWidget(button);
    return button;
}

QLineEdit* MakeField(int id)
{
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    SetControlId(field, id);
    return field;
}

} // namespace

CFileHeader ReadFileHeader(const char* path, bool isNew, int mode)
{
    // The fields are filled as the lines come, so a file that ends early keeps what was found and
    // leaves the rest empty.
    CFileHeader header;
    std::ifstream in(path);
    if (!in)
        return header;
    CStr line;
    bool enciphered = false;
    // These battle files have two lines ahead of the version: the first is tested for a cipher
    // mark, the second is skipped. The title is then the fourth line of the file instead of the
    // second.
    if ((mode == 3 || mode == 5) && !isNew) {
        ReadLine(in, line);
        enciphered = IsEnciphered(line);
        ReadLine(in, line);
    }
    const bool shown = mode != 1 || isNew;
    ReadLine(in, line); // the version
    // The read stands before the test of shown, so the title line is consumed even when it is not
    // displayed and the next read gets the turns line.
    if (ReadLine(in, line) && shown) {
        // The game shows the bar of a title line as a blank.
        std::string title = line.GetText();
        std::replace(title.begin(), title.end(), '|', ' ');
        header.title = enciphered ? "*** Encrypted ***" : title.c_str();
    }
    if (ReadLine(in, line) && shown && !enciphered)
        header.turns = LastWord(line);
    if (!isNew)
        return header;
    for (int i = 0; i < kScenarioHeaderLines; ++i)
        ReadLine(in, line);
    // Ends at a line that is exactly "0" or at the end of the file; without such a line the
    // designer and description stay empty.
    while (ReadLine(in, line) && line != "0") {
    }
    if (ReadLine(in, line))
        header.designer = line;
    // A flag decides on the blank, not the length of the text, so an empty first line counts as a
    // line too.
    bool first = true;
    while (ReadLine(in, line)) {
        if (!first)
            header.description += " ";
        header.description += line;
        first = false;
    }
    return header;
}

const char* GetFileSelectionPattern(bool isNew, int mode)
{
    if (isNew)
        return "*.scn";
    switch (mode) {
    case 0:
        return "*.btl";
    case 1:
        return "*.btx";
    case 3:
        return "*.bte";
    case 5:
        return "*.btt";
    default:
        return "*.scn";
    }
}

// The buttons checked here, New and Normal, must agree with the initial m_new (true) and m_mode
// (0), because the first fill reads those members.
CFileSelDialog::CFileSelDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(kCaption));

    auto* statusBox = new QGroupBox(QStringLiteral("Status"));
    auto* statusLayout = new QVBoxLayout(statusBox);
    m_status = new QButtonGroup(this);
    AddRadio(m_status, statusLayout, "New", ID_NEW)->setChecked(true);
    AddRadio(m_status, statusLayout, "Old (by Name)", ID_OLD_BY_NAME);
    AddRadio(m_status, statusLayout, "Old (by Date)", ID_OLD_BY_DATE);

    auto* modeBox = new QGroupBox(QStringLiteral("Mode"));
    auto* modeLayout = new QVBoxLayout(modeBox);
    m_modes = new QButtonGroup(this);
    AddRadio(m_modes, modeLayout, "Normal", ID_NORMAL)->setChecked(true);
    AddRadio(m_modes, modeLayout, "Direct-Play Host", ID_HOST);
    AddRadio(m_modes, modeLayout, "Direct-Play Caller", ID_CALLER);
    AddRadio(m_modes, modeLayout, "Play-By-E-Mail", ID_PBEM);
    AddRadio(m_modes, modeLayout, "Two-Player Hot-Seat", ID_HOT_SEAT);

    m_files = new QListWidget;
    SetControlId(m_files, ID_FILES);
    m_title = MakeField(ID_TITLE);
    m_turns = MakeField(ID_TURNS);
    m_designer = MakeField(ID_DESIGNER);
    m_description = new QPlainTextEdit;
    m_description->setReadOnly(true);
    SetControlId(m_description, ID_DESCRIPTION);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_delete = buttons->addButton(QStringLiteral("Delete"), QDialogButtonBox::ActionRole);
    SetControlId(m_delete, ID_DELETE);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    SetControlId(help, ID_HELP);

    auto* left = new QVBoxLayout;
    left->addWidget(statusBox);
    left->addWidget(modeBox);
    left->addStretch();
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Files")), 0, 0, 1, 4);
    fields->addWidget(m_files, 1, 0, 1, 4);
    fields->addWidget(new QLabel(QStringLiteral("Title")), 2, 0);
    fields->addWidget(m_title, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("Turns")), 2, 2);
    fields->addWidget(m_turns, 2, 3);
    m_turns->setMaximumWidth(60);
    fields->addWidget(new QLabel(QStringLiteral("Designer")), 3, 0);
    fields->addWidget(m_designer, 3, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Description")), 4, 0, 1, 4);
    fields->addWidget(m_description, 5, 0, 1, 4);
    m_description->setFixedHeight(100);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    resize(560, 420);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_status, &QButtonGroup::idClicked, this, [this] { OnStatusClicked(); });
    connect(m_modes, &QButtonGroup::idClicked, this, [this] { OnModeClicked(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(help, &QPushButton::clicked, this, [this] { OnDialogHelp(*this); });
    connect(m_files, &QListWidget::currentRowChanged, this, [this] { OnSelectFile(); });

    // Comes last because the fill uses the list, the Delete button and the preview fields.
    FillFileList();
}

bool CFileSelDialog::DoModal()
{
    return exec() == QDialog::Accepted;
}

void CFileSelDialog::FillFileList()
{
    // Clearing the list and setting the row would each call OnSelectFile through
    // currentRowChanged. The signals are held back and it is called once at the end, which also
    // empties the preview when no file was found.
    const QSignalBlocker quiet(m_files);
    m_files->clear();
    m_delete->setEnabled(!m_new);
    if (m_mode != 2) {
        const QFileInfoList found =
            QDir::current().entryInfoList({QString::fromLatin1(GetFileSelectionPattern(m_new, m_mode))},
                                          QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : found)
            AddFile(file.fileName(), file.lastModified().toMSecsSinceEpoch());
        if (m_files->count() > 0)
            m_files->setCurrentRow(0);
    }
    OnSelectFile();
}

// The two "Old" choices both leave m_new false, so the order is taken from the checked button
// itself.
void CFileSelDialog::AddFile(const QString& name, qint64 writeTime)
{
    if (m_status->checkedId() == ID_OLD_BY_DATE)
        InsertByDate(name, writeTime);
    else
        InsertByName(name);
}

void CFileSelDialog::InsertByName(const QString& name)
{
    int row = 0;
    while (row < m_files->count() && QString::compare(m_files->item(row)->text(), name, Qt::CaseInsensitive) <= 0)
        ++row;
    m_files->insertItem(row, name);
}

// Newest first, the time being kept in the item's user data for later comparisons. With 300 and
// 200 listed, 250 goes to row 1 and another 200 to row 2, so equal times keep the order in which
// they were added.
void CFileSelDialog::InsertByDate(const QString& name, qint64 writeTime)
{
    int row = 0;
    while (row < m_files->count() && m_files->item(row)->data(Qt::UserRole).toLongLong() >= writeTime)
        ++row;
    auto* item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, writeTime);
    m_files->insertItem(row, item);
}

void CFileSelDialog::OnSelectFile()
{
    // Everything is emptied first, so with no current item neither the name nor the preview of an
    // earlier selection remains.
    m_fileName = "";
    m_title->clear();
    m_turns->clear();
    m_designer->clear();
    m_description->clear();
    const QListWidgetItem* selected = m_files->currentItem();
    if (!selected)
        return;
    // The name carries no directory, so it is valid only while the current directory stays the one
    // that was listed.
    m_fileName = selected->text().left(kMaxEntryLength).toLocal8Bit().constData();
    const CFileHeader header = ReadFileHeader(m_fileName.GetText(), m_new, m_mode);
    m_title->setText(QString::fromLatin1(header.title.GetText()));
    m_turns->setText(QString::fromLatin1(header.turns.GetText()));
    m_designer->setText(QString::fromLatin1(header.designer.GetText()));
    m_description->setPlainText(QString::fromLatin1(header.description.GetText()));
}

void CFileSelDialog::OnStatusClicked()
{
    m_new = m_status->checkedId() == ID_NEW;
    m_designer->setEnabled(m_new);
    m_description->setEnabled(m_new);
    FillFileList();
}

// For a new battle the pattern and the header do not depend on the mode, so switching between
// modes 0, 1, 3 and 5 keeps the list and its selection. A refill is needed for saved battles, or
// when mode 2 is entered or left, since that empties or restores the list.
void CFileSelDialog::OnModeClicked()
{
    const int previous = m_mode;
    m_mode = ModeOfButton(m_modes->checkedId());
    for (int id = ID_NEW; id <= ID_OLD_BY_DATE; ++id)
        m_status->button(id)->setEnabled(m_mode != 2);
    if (!m_new || previous == 2 || m_mode == 2)
        FillFileList();
}

void CFileSelDialog::OnDelete()
{
    if (!m_files->currentItem())
        return;
    if (ShowMessageBox(this, "OK to delete selected file?", kCaption, MESSAGE_OK_CANCEL) != ANSWER_OK)
        return;
    QFile::remove(m_files->currentItem()->text());
    // Reads the directory again, which selects the first remaining file and renews the preview.
    FillFileList();
}
