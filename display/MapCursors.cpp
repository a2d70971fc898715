/*
 * Draws the cursors as vector paths on transparent 32 x 32 pictures and hands them out by group
 * number. Both drawing functions stroke their path through StrokeOutlined and give QCursor the hot
 * spot, the pixel that does the pointing. QPixmap needs a running QGuiApplication, so none of this
 * may run before one exists.
 */
#include "MapCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int kSize = 32;

QPixmap BlankPicture()
{
    QPixmap picture(kSize, kSize);
    // A new QPixmap has undefined content, so it must be filled before it is painted on.
    picture.fill(Qt::transparent);
    return picture;
}

// Black lines with a white rim, so the cursor reads on any terrain.
void StrokeOutlined(QPainter& painter, const QPainterPath& path)
{
    // The wide white stroke must come first: the black one, 2 wide over 4, then leaves a rim of 1
    // pixel on either side.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

QCursor MoveCursor()
{
    QPixmap picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(2, 17);
    arrow.lineTo(6, 13);
    arrow.lineTo(9, 19);
    arrow.lineTo(11, 18);
    arrow.lineTo(8, 12);
    arrow.lineTo(14, 12);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    QPainterPath cross;
    const QPointF centre(23, 23);
    for (const QPointF step : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        const QPointF tip = centre + 7 * step;
        // Swapping the coordinates gives a perpendicular only because the steps run along an axis.
        // Step (1, 0) has its tip at (30, 23) and its barbs start at (27, 26) and (27, 20).
        const QPointF side(step.y(), step.x());
        cross.moveTo(centre);
        cross.lineTo(tip);
        cross.moveTo(tip - 3 * step + 3 * side);
        cross.lineTo(tip);
        cross.lineTo(tip - 3 * step - 3 * side);
    }
    StrokeOutlined(painter, cross);
    return QCursor(picture, 2, 2);
}

QCursor FireCursor()
{
    QPixmap picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath sight;
    sight.addEllipse(QPointF(16, 16), 9, 9);
    // The hairs stop 5 pixels short of the centre, which leaves room for the red dot on the hot
    // spot.
    for (const QLineF line : {QLineF(16, 2, 16, 11), QLineF(16, 21, 16, 30), QLineF(2, 16, 11, 16),
                              QLineF(21, 16, 30, 16)}) {
        sight.moveTo(line.p1());
        sight.lineTo(line.p2());
    }
    StrokeOutlined(painter, sight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPointF(16, 16), 1.5, 1.5);
    return QCursor(picture, 16, 16);
}
}

QCursor LoadMapCursor(int group)
{
    switch (group) {
    case 1:
        return MoveCursor();
    case 2:
        return FireCursor();
    default:
        return QCursor(Qt::ArrowCursor);
    }
}
