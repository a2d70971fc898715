/*
 * Lists a phase report beside a picture of the phase and turns a chosen line into a hex. The
 * setters only store caption and report; each showing fills the title and list from them and
 * places the window. OnSelectLine keeps the hex and then invokes the callback, which can fetch it
 * with GetSelectedX and GetSelectedY. The picture is rendered from the game's turn record at every
 * paint.
 */
#include "CPhaseDialog.h"

#include "ArtLayout.h"
#include "CGame.h"
#include "CommandReportText.h"
#include "MaskedImages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

// Picture control 101: the picture centred in it.
class CPhaseDialog::CPicture : public QWidget {
public:
    explicit CPicture(CPhaseDialog& dialog) : QWidget(&dialog), m_dialog(dialog)
    {
        setObjectName(QStringLiteral("101"));
        // Ten pixels more than the cell each way, so the centring in paintEvent leaves a margin of
        // five on every side.
        setFixedSize(art::PHASE_CELL_WIDTH + 10, art::PHASE_CELL_HEIGHT + 10);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint((width() - art::PHASE_CELL_WIDTH) / 2, (height() - art::PHASE_CELL_HEIGHT) / 2),
                          m_dialog.RenderPicture());
    }

private:
    CPhaseDialog& m_dialog;
};

CPhaseDialog::CPhaseDialog(QWidget* parent, const CGame& game)
    : QDialog(parent), m_game(game), m_sheet(LoadDibImage("phasebox.bmp")), m_list(new QListWidget(this)),
      m_picture(new CPicture(*this))
{
    setModal(true);
    m_list->setObjectName(QStringLiteral("102"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(420, 220);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnSelectLine(); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_picture, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("Select a report to scroll to the given location"), this), 0, 1);
    layout->addWidget(m_list, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
}

CPhaseDialog::~CPhaseDialog() = default;

void CPhaseDialog::showEvent(QShowEvent* event)
{
    setWindowTitle(QString::fromLatin1(m_caption.GetText()));
    FillList();
    PlaceWindow();
    QDialog::showEvent(event);
}

void CPhaseDialog::FillList()
{
    // Clearing and filling can change the current row. Without the blocker that would run
    // OnSelectLine and the callback as if the user had chosen a line.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const CStr& line : SplitReportLines(m_report.GetText()))
        m_list->addItem(QString::fromLatin1(line.GetText(), std::min(line.GetLength(), LINE_LIMIT)));
}

void CPhaseDialog::PlaceWindow()
{
    adjustSize();
    // Only (-1, -1) means that no position is stored; one coordinate of -1 alone is a real place.
    if (m_position.x() != -1 || m_position.y() != -1) {
        move(m_position);
        return;
    }
    if (const QWidget* parent = parentWidget()) {
        const QRect frame = parent->frameGeometry();
        // Centres the dialog on the point three quarters across and down the parent. With a parent
        // at 100, 800 wide, and a dialog 400 wide, the left edge is 100 + 600 - 200 = 500. The
        // width must be final, hence adjustSize first.
        move(frame.left() + frame.width() * 3 / 4 - width() / 2, frame.top() + frame.height() * 3 / 4 - height() / 2);
    }
}

void CPhaseDialog::done(int result)
{
    m_position = pos();
    QDialog::done(result);
}

QImage CPhaseDialog::RenderPicture() const
{
    QImage picture(art::PHASE_CELL_WIDTH, art::PHASE_CELL_HEIGHT, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const CTurnRecord& turn = m_game.m_turnRecord;
    // Phase 2 uses column 3 when IsPhased holds, else column 2.
    const int column = turn.m_phase + (m_game.IsPhased() ? 1 : 0);
    QPainter painter(&picture);
    // Side 0 takes the sheet's lower row, one cell height down, and side 1 the upper row at 0.
    painter.drawImage(QPoint(0, 0), m_sheet,
                      QRect(column * art::PHASE_CELL_WIDTH + 1, art::PHASE_CELL_HEIGHT - turn.m_side * art::PHASE_CELL_HEIGHT,
                            art::PHASE_CELL_WIDTH, art::PHASE_CELL_HEIGHT));
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(255, 204, 0));
    const auto write = [&painter](int x, int y, int number) {
        painter.drawText(QRect(x - 20, y - 10, 40, 20), Qt::AlignCenter, QString::number(number));
    };
    write(42, 126, turn.m_turn);
    write(78, 126, turn.m_lastTurn);
    return picture;
}

void CPhaseDialog::OnSelectLine()
{
    const QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    // A unit's name may itself hold " at (": the anchor is the last one.
    const QByteArray line = item->text().left(REPORT_LINE_LIMIT).toLatin1();
    const qsizetype anchor = line.lastIndexOf(" at (");
    int x = -1;
    int y = -1;
    // A line without a hex keeps the earlier selection and calls nothing.
    if (anchor < 0 || !FindHexAnchor(line.constData() + anchor, x, y))
        return;
    // Stored before the callback runs, since Invoke passes no arguments.
    m_selectedX = x;
    m_selectedY = y;
    if (m_lineCallback)
        m_lineCallback->Invoke();
}
