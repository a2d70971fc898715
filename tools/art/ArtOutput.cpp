/*
 * Writes finished sheets as BMP files and keeps each picture in memory, grouped by family, so that
 * WriteContactSheets can later lay them out on one PNG per family. All Write calls must therefore
 * come before WriteContactSheets, which shows just what has been collected so far.
 */
#include "ArtOutput.h"

#include "BmpWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

ArtOutput::ArtOutput(QString runFolder) : m_runFolder(std::move(runFolder)) {}

bool ArtOutput::Write(const QString& relativePath, const Sheet& sheet, const QString& family)
{
    const QString path = m_runFolder + "/" + relativePath;
    // Creates the subfolders first, since writing a file does not make them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QImage image = sheet.Finish();
    const bool written = WriteBmp(image, path);
    if (!written)
        ++m_failures;
    // Kept even when the file could not be written, so Find and the contact sheet still have the
    // picture.
    m_families[family].push_back({relativePath, image, sheet.GetKeying()});
    return written;
}

const QImage* ArtOutput::Find(const QString& relativePath) const
{
    for (const auto& [family, entries] : m_families)
        for (const Entry& e : entries)
            if (e.path == relativePath)
                return &e.image;
    return nullptr;
}

namespace {

// Key pixels show as a grey checkerboard, so the art's edges can be judged.
QImage ShowKeyAsChecks(const QImage& image, art::Keying keying)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    if (keying == art::Keying::OPAQUE_PICTURE)
        return out;
    const QRgb key = Sheet::KeyColour(keying);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if ((out.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF))
                out.setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(200, 200, 200) : qRgb(170, 170, 170));
    return out;
}

int ScaleFor(const QImage& image)
{
    if (image.width() <= 120 && image.height() <= 120)
        return 4;
    if (image.width() <= 400 && image.height() <= 400)
        return 2;
    return 1;
}

} // namespace

bool ArtOutput::WriteContactSheets(const QString& folder) const
{
    QDir().mkpath(folder);
    bool ok = true;
    for (const auto& [family, entries] : m_families) {
        // Pictures flow left to right in rows no wider than this.
        const int maxRowWidth = 1600;
        int x = 0, y = 0, rowHeight = 0, width = 0;
        // The first pass only finds places and the total size, which the image needs before
        // anything can be painted.
        std::vector<QPoint> places;
        for (const Entry& e : entries) {
            const int s = ScaleFor(e.image);
            // At least 160 wide to leave room for the caption, with 16 pixels above the picture
            // for its text. A 32-pixel picture is scaled to 128, takes 160 and steps by 168, so
            // nine fit in a row.
            const int w = std::max(e.image.width() * s, 160), h = e.image.height() * s + 16;
            // The test for x > 0 lets a picture wider than the limit have a row to itself.
            if (x > 0 && x + w > maxRowWidth) {
                x = 0;
                y += rowHeight + 8;
                rowHeight = 0;
            }
            places.push_back({x, y});
            x += w + 8;
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, h);
        }
        QImage sheet(std::max(width, 1), y + rowHeight + 8, QImage::Format_RGB32);
        sheet.fill(qRgb(60, 60, 60));
        QPainter p(&sheet);
        p.setPen(Qt::white);
        p.setFont(QFont("DejaVu Sans", 8));
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            const int s = ScaleFor(e.image);
            p.drawText(places[i].x(), places[i].y() + 11, e.path);
            p.drawImage(QRect(places[i].x(), places[i].y() + 16, e.image.width() * s, e.image.height() * s),
                        ShowKeyAsChecks(e.image, e.keying));
        }
        p.end();
        QString name = family;
        name.replace('/', '-');
        // Saving comes before the &&, so one failure does not keep the other families from being
        // written.
        ok = sheet.save(folder + "/" + name + ".png") && ok;
    }
    return ok;
}
