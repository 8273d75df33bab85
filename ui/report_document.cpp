#include "ui/report_document.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>

#include "pages/details_texts.h"
#include "platform/qt/text_qt.h"

namespace zelta::ui {

namespace {

// The report's own margins, as its style sheet asks of a browser.
const QMarginsF kMargins(15, 18, 15, 18);  // mm

// Rich text lays out in pixels of 96 to the inch and draws images unscaled: a diagram is drawn at this many
// pixels to each of them, so that it prints sharp (288 to the inch); a chain of a hundred sensors holds five.
constexpr int kPictureScale = 3;
constexpr qreal kCellPadding = 4;  // px

// The rules' document with its embedded pictures: rich text loads an image by its address, and the report's
// diagrams are SVG written into a data: address, which Qt's own loader does not read.
class ReportDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource || name.scheme() != QStringLiteral("data")) {
            return QTextDocument::loadResource(type, name);
        }
        return Diagram(name.path(QUrl::FullyEncoded));
    }

private:
    // "image/svg+xml;base64,<the picture>", drawn to the width of the page at most.
    QVariant Diagram(const QString& address) const {
        const qsizetype comma = address.indexOf(QLatin1Char(','));
        if (comma < 0 || !address.left(comma).startsWith(QStringLiteral("image/svg+xml;base64"))) {
            return {};
        }
        QSvgRenderer svg(QByteArray::fromBase64(address.mid(comma + 1).toLatin1()));
        if (!svg.isValid() || svg.defaultSize().isEmpty()) {
            return {};
        }
        const qreal room = textWidth() - 2 * documentMargin();
        const QSizeF size =
            QSizeF(svg.defaultSize()) * std::min<qreal>(1.0, room / svg.defaultSize().width());
        QImage picture((size * kPictureScale).toSize(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        svg.render(&painter);
        painter.end();
        picture.setDevicePixelRatio(kPictureScale);
        return picture;
    }
};

// Rich text reads no millimetres, so the cells' padding the report's style asks for is set here: without it a
// figure would touch the next cell's, and be read as one number with it.
void PadCells(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        for (int row = 0; table && row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat format = cell.format().toTableCellFormat();
                format.setPadding(kCellPadding);
                cell.setFormat(format);
            }
        }
    }
}

// The document laid out on the device's pages, which it is printed on.
void Print(const QString& html, QPagedPaintDevice* device) {
    ReportDocument document;
    const QSizeF page = device->pageLayout().paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
    document.setPageSize(page);
    document.setHtml(html);
    PadCells(document);
    document.print(device);
}

}  // namespace

bool WriteReportPdf(const QString& html, QIODevice* device) {
    QPdfWriter writer(device);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargins, QPageLayout::Millimeter));
    writer.setTitle(qt::ToQString(pages::kReportTitle));
    writer.setCreator(QStringLiteral("zelta7-power"));
    Print(html, &writer);
    return device->isOpen() && device->pos() > 0;
}

void PrintReport(const QString& html, QPrinter* printer) {
    Print(html, printer);
}

}  // namespace zelta::ui
