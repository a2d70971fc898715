/*
 * Shows the order of battle as a tree whose items hold plain pointers to the model's nodes, and
 * handles the document side of the file commands. OnCreate must add the commands and load the
 * images before it builds the menus, tree and toolbar that use them. A new or newly read document
 * replaces the model and then goes through ResetView, which makes all items afresh so that none
 * points at an old node. The clipboard node belongs to the frame, so it outlives the model it came
 * from.
 */
#include "COobEditorFrame.h"

#include "ArtLayout.h"
#include "AtomicFile.h"
#include "CBusyCursor.h"
#include "CFileDialogs.h"
#include "CFileTypeInfo.h"
#include "CObOrganization.h"
#include "CHelpWindow.h"
#include "EditorCommands.h"
#include "EditorHelp.h"
#include "OrganizationImages.h"
#include "MessageBox.h"
#include "OobNodeLabel.h"
#include "OrderOfBattleText.h"
#include "CObUnit.h"
#include "Vocabulary.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>
#include <iterator>
#include <span>

namespace {

const char* const TITLE = "Ironvale Order of Battle Editor";
const char* const ROOT_LABEL = "Order Of Battle";
const char* const IDLE_TEXT = "Ready";
const char* const FILE_FILTER = "Order of Battle Files (*.oob)|*.oob|";

QString Latin1(const CStr& text)
{
    return QString::fromLatin1(text.GetText());
}

// Deletes every unit of the list and below that the writer would refuse,
// such as the unit a failed read left half-read.
void DropUnwritableUnits(CObNodeList& list)
{
    for (auto* entry = list.GetHead(); entry;) {
        // Taken first, because the entry may be removed below and could not be followed
        // afterwards.
        auto* next = entry->next;
        CObNode* node = entry->value;
        if (node->IsUnit() && !node->IsWritable()) {
            list.Remove(entry);
            delete node;
        } else if (!node->IsUnit()) {
            // Organisations stay in the list, even when this leaves them without children.
            DropUnwritableUnits(static_cast<CObOrganization*>(node)->m_children);
        }
        entry = next;
    }
}

} // namespace

COobEditorFrame::COobEditorFrame(const char* startFile) : CFrameBase(nullptr), m_startFile(startFile)
{
    SetRussianSide(1);
    // The base names the file only once it is read or written whole.
    BindCommand(editor::ID_FILE_NEW, [this] { NewFile(); });
    BindCommand(editor::ID_FILE_OPEN, [this] {
        OpenFile();
        UpdateTitle();
    });
    BindCommand(editor::ID_FILE_SAVE, [this] {
        SaveFile();
        UpdateTitle();
    });
    BindCommand(editor::ID_FILE_SAVE_AS, [this] {
        SaveFileAs();
        UpdateTitle();
    });
    BindCommand(editor::ID_SAVE_ALL, [this] { OnSaveAll(); });
    BindCommand(editor::ID_PRINT, [this] { OnPrint(); });
    BindCommand(editor::ID_FIX_INDEXING, [this] { OnFixIndexing(); });
    BindCommand(editor::ID_FILE_EXIT, [this] { OnFileExit(); });
    BindCommand(editor::ID_HELP_CONTENTS, [this] { ShowHelp(this, EDITOR_HELP_FILE, HELP_FINDER); });
    BindComponentCommands();
    BindDataCommands();
}

COobEditorFrame::~COobEditorFrame() = default;

int COobEditorFrame::OnCreate()
{
    if (CFrameBase::OnCreate() == -1)
        return -1;
    // GetCommand looks up these actions for the menus, the context menu and the toolbar, so all
    // are added before any of those is built.
    for (const editor::CCommand& command : std::span(editor::COMMANDS, editor::COMMAND_COUNT))
        AddCommand(command.id, command.text, command.keys, command.tip);
    setStatusBar(new QStatusBar(this));
    statusBar()->showMessage(QString::fromLatin1(IDLE_TEXT));
    m_images = LoadOrganizationImages();

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tree"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setDragEnabled(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tree->setIconSize(QSize(art::FLAG_WIDTH, art::FLAG_HEIGHT));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        QMenu menu(this);
        // An id of 0 in the table stands for a separator line.
        for (int id : std::span(editor::CONTEXT_MENU, editor::CONTEXT_MENU_COUNT)) {
            if (id == 0)
                menu.addSeparator();
            else
                menu.addAction(GetCommand(id));
        }
        menu.exec(m_tree->viewport()->mapToGlobal(point));
    });
    // This also fires when RebuildTree selects the new root, so UpdateCommands must cope with a
    // tree that is still being set up.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { UpdateCommands(); });
    setCentralWidget(m_tree);
    CreateMenus();
    RebuildTree();
    m_toolBar.SetButtons(std::vector<int>(std::begin(art::EDITOR_TOOLBAR_BUTTONS), std::end(art::EDITOR_TOOLBAR_BUTTONS)),
                         "Resources/EditorToolbar.bmp");
    // OnSize leaves the toolbar alone while there is no tree, so the first wrapping is done here
    // with the present width.
    UpdateToolBarWrapping(GetClientRect().width());
    UpdateCommands();
    return 0;
}

void COobEditorFrame::CreateMenus()
{
    QMenu* menus[editor::MENU_COUNT];
    for (int menu = 0; menu < editor::MENU_COUNT; ++menu)
        menus[menu] = menuBar()->addMenu(QString::fromLatin1(editor::MENU_TITLES[menu]));
    // Commands appear in table order within each menu. command.menu indexes the array above, so it
    // must lie between 0 and MENU_COUNT - 1.
    for (const editor::CCommand& command : std::span(editor::COMMANDS, editor::COMMAND_COUNT))
        menus[command.menu]->addAction(GetCommand(command.id));
}

void COobEditorFrame::showEvent(QShowEvent* event)
{
    CFrameBase::showEvent(event);
    if (!m_openAtStart)
        return;
    // Cleared before the timer is set, so a second show cannot queue another opening.
    m_openAtStart = false;
    // After the first paint, as the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        if (m_startFile.IsEmpty())
            RunCommand(editor::ID_FILE_OPEN);
        else
            OpenStartFile();
        UpdateCommands();
    });
}

bool COobEditorFrame::event(QEvent* event)
{
    // Qt sends an empty tip when the pointer leaves a command. Passed on, it would blank the
    // status bar; here it brings back the idle text, while other tips go to the base class.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
        if (statusBar())
            statusBar()->showMessage(QString::fromLatin1(IDLE_TEXT));
        return true;
    }
    return CFrameBase::event(event);
}

void COobEditorFrame::OpenStartFile()
{
    // The name is set before the read so that the title ResetView writes already shows it; a
    // failed read clears it again in ReadDocument.
    SetFileName(m_startFile.GetText());
    std::ifstream in(m_startFile.GetText());
    if (!in) {
        ShowMessageBox(this, "Error opening file", "File Open Error", MESSAGE_OK, ICON_WARNING);
        UpdateTitle();
        return;
    }
    if (!ReadDocument(in))
        ShowMessageBox(this, "Error reading file", "File Read Error", MESSAGE_OK, ICON_WARNING);
}

// Writes the order of battle as text to a file the user picks; nothing goes to a printer. A target
// that takes no writing and a failed write show the same message.
void COobEditorFrame::OnPrint()
{
    CSaveFileDialog dialog("txt", "Order of Battle.txt",
                           CFileDialogRequest::OVERWRITE_PROMPT | CFileDialogRequest::HIDE_READ_ONLY,
                           "Text Files (*.txt)|*.txt|", this);
    if (!dialog.DoModal())
        return;
    const std::filesystem::path path = dialog.GetPathName().GetText();
    // A file that is there must take writing; the text replaces it only
    // once it is written whole.
    std::error_code error;
    // Append mode tries the access without cutting the old text. A path with no file skips the
    // trial, so the trial leaves no empty file behind.
    const bool writable = !std::filesystem::exists(path, error) || std::ofstream(path, std::ios::app).is_open();
    if (!writable || !WriteFileAtomically(path, [this](std::ostream& out) {
            return WriteOrderOfBattleText(m_orderOfBattle, out);
        }))
        ShowMessageBox(this, "Error opening file", "File Print Error", MESSAGE_OK, ICON_WARNING);
}

void COobEditorFrame::NewDocument()
{
    m_orderOfBattle.Clear();
    if (m_clipboard)
        m_clipboard->m_parent = nullptr; // its parent went with the old tree
    ResetView();
}

bool COobEditorFrame::ReadDocument(std::istream& in)
{
    const bool read = m_orderOfBattle.Read(in);
    if (m_clipboard)
        m_clipboard->m_parent = nullptr;
    if (!read) {
        // What was read shows, but is no file: Save must not put it over
        // the whole one.
        DropUnwritableUnits(m_orderOfBattle.m_nodes);
        SetFileName("");
    }
    // Done after a failed read too, since the model may have changed. It must follow the dropping
    // of units, or items would point at deleted ones.
    ResetView();
    return read;
}

bool COobEditorFrame::WriteDocument(std::ostream& out)
{
    UpdateTitle();
    // The stream's own state counts as well, so an output error fails the save even if Write
    // reports success.
    return m_orderOfBattle.Write(out) && out.good();
}

void COobEditorFrame::GetOpenFileType(CFileTypeInfo& info)
{
    info.m_flags = CFileDialogRequest::FILE_MUST_EXIST | CFileDialogRequest::HIDE_READ_ONLY;
    info.SetFilter(FILE_FILTER);
    info.SetDefaultExtension("oob");
    info.SetDefaultFileName("*.oob");
}

void COobEditorFrame::GetSaveFileType(CFileTypeInfo& info)
{
    info.m_flags = CFileDialogRequest::OVERWRITE_PROMPT | CFileDialogRequest::HIDE_READ_ONLY;
    info.SetFilter(FILE_FILTER);
    info.SetDefaultExtension("oob");
    info.SetDefaultFileName("main.oob");
}

void COobEditorFrame::ResetView()
{
    RebuildTree();
    UpdateTitle();
    m_tree->setCurrentItem(GetRootItem());
    UpdateCommands();
}

void COobEditorFrame::UpdateTitle()
{
    QString title = QString::fromLatin1(TITLE);
    if (!GetFileName().IsEmpty())
        title += QStringLiteral(" - ") + Latin1(GetFileName());
    setWindowTitle(title);
}

QTreeWidgetItem* COobEditorFrame::GetRootItem() const
{
    return m_tree->topLevelItem(0);
}

CObNode* COobEditorFrame::GetItemNode(const QTreeWidgetItem* item)
{
    // The node's address is kept as an integer under UserRole. The root item stores none, and the
    // missing value converts to 0, which comes back as null.
    return item ? reinterpret_cast<CObNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

int COobEditorFrame::GetNodeImage(const CObNode& node)
{
    // A node of its parent's nationality shows its echelon's image. A top-level node, or one whose
    // nation differs from its parent's, shows a flag: nationality 3 gives IMAGE_FIRST_FLAG + 3.
    if (node.m_parent && node.m_parent->m_nationality == node.m_nationality)
        return IMAGE_FIRST_ECHELON + node.m_echelon;
    return IMAGE_FIRST_FLAG + node.m_nationality;
}

void COobEditorFrame::SetNodeImage(QTreeWidgetItem* item)
{
    const CObNode* node = GetItemNode(item);
    const int image = node ? GetNodeImage(*node) : IMAGE_STAR;
    // An index outside the loaded images gives an empty icon instead of a read past the vector's
    // end.
    item->setIcon(0, image >= 0 && image < int(m_images.size()) ? m_images[image] : QIcon());
}

void COobEditorFrame::SetItemLabel(QTreeWidgetItem* item)
{
    // The root has no node and keeps its fixed label, so RelabelAncestors can walk all the way up
    // without a special case.
    if (const CObNode* node = GetItemNode(item))
        item->setText(0, Latin1(GetOobNodeLabel(*node)));
}

void COobEditorFrame::RelabelAncestors(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent())
        SetItemLabel(ancestor);
}

// A child's image depends on its parent's nationality, so a change of nation can alter the images
// below. The given item's own image is not touched; the caller sets that with SetNodeImage.
void COobEditorFrame::RefreshSubtreeImages(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i) {
        SetNodeImage(item->child(i));
        RefreshSubtreeImages(item->child(i));
    }
}

void COobEditorFrame::RelabelItems(QTreeWidgetItem* item)
{
    SetItemLabel(item);
    for (int i = 0; i < item->childCount(); ++i)
        RelabelItems(item->child(i));
}

// A negative index appends; otherwise the item goes in at that place, 0 being the first. The
// parent item owns the new item, but the node still belongs to the model.
QTreeWidgetItem* COobEditorFrame::AddNodeItem(QTreeWidgetItem* parent, CObNode* node, int index)
{
    auto* item = new QTreeWidgetItem;
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    SetItemLabel(item);
    if (index < 0)
        parent->addChild(item);
    else
        parent->insertChild(index, item);
    // The parent is found through the node, not the item, so the image depends on the node's
    // m_parent being set by now.
    SetNodeImage(item);
    return item;
}

void COobEditorFrame::AddChildItems(QTreeWidgetItem* item, CObNode* node)
{
    // Ends the recursion at units; only an organisation may go through the cast below.
    if (node->IsUnit())
        return;
    for (CObNode* child : static_cast<CObOrganization*>(node)->m_children)
        AddChildItems(AddNodeItem(item, child), child);
}

void COobEditorFrame::RebuildTree()
{
    CBusyCursor busy;
    // Noted before clear deletes the item m_findPosition points to. A search under way then goes
    // on from the new root, and with none the position stays null.
    const bool finding = m_findPosition != nullptr;
    m_tree->clear();
    auto* root = new QTreeWidgetItem(QStringList(QString::fromLatin1(ROOT_LABEL)));
    QFont bold = root->font(0);
    bold.setBold(true);
    root->setFont(0, bold);
    root->setIcon(0, m_images[IMAGE_STAR]);
    m_tree->addTopLevelItem(root);
    for (CObNode* node : m_orderOfBattle.m_nodes) {
        QTreeWidgetItem* item = AddNodeItem(root, node);
        AddChildItems(item, node);
        // An item can be expanded only once it is in the tree. The root and the top-level nodes
        // open; deeper levels start closed.
        item->setExpanded(true);
    }
    root->setExpanded(true);
    m_tree->setCurrentItem(root);
    m_findPosition = finding ? root : nullptr;
}

void COobEditorFrame::OnSize(ESizeType type, int width, int height)
{
    CFrameBase::OnSize(type, width, height);
    // A size can arrive before OnCreate has made the tree; the toolbar has no buttons yet at that
    // point.
    if (m_tree)
        UpdateToolBarWrapping(width);
}

void COobEditorFrame::UpdateToolBarWrapping(int width)
{
    m_toolBar.Update(width);
}
