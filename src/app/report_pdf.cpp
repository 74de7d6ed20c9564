// The report as an A4 PDF: a title block, one table a group, the pictures,
// and the page number at the foot of every page.

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextOption>

#include "app/design_report.h"
#include "forms/geometry.h"

namespace vantrelo {
namespace {

// The report's own texts (report_builder.h).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

constexpr int kDotsPerInch = 300;
// A value longer than this is cut, with its length said; a text box holds
// up to 32767 characters, which would fill pages.
constexpr qsizetype kLongestValue = 400;

double Mm(double mm) {
    return mm / 25.4 * kDotsPerInch;
}

// The date in the report's language: its form is a translated date format,
// whose month names, where it has them, are English.
QString DateText(const QDate& date) {
    return QLocale::c().toString(date, Texts::tr("yyyy年M月d日"));
}

// A face of the windows, set without ligatures: the PDF's words are found
// and copied as they are spelt ("fl", not "ﬂ").
QFont PageFont(const char* family, double points, bool bold = false) {
    QFont font = NamedFont(QString::fromUtf8(family), points, bold);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

QString Shortened(const QString& value) {
    if (value.size() <= kLongestValue) return value;
    return value.left(kLongestValue) + Texts::tr("……（共 %1 个字符）").arg(value.size());
}

class PdfPages {
public:
    PdfPages(QPdfWriter& writer, QPainter& painter)
        : writer_(writer), painter_(painter), width_(writer.width()), height_(writer.height()) {}

    double width() const { return width_; }
    double top() const { return y_; }
    void advance(double height) { y_ += height; }

    // A new page unless `height` still fits on this one.
    void reserve(double height) {
        if (y_ + height > bottom()) newPage();
    }
    void newPage() {
        footer();
        writer_.newPage();
        ++page_;
        y_ = 0;
    }
    void finish() { footer(); }

private:
    double bottom() const { return height_ - Mm(10); }
    void footer() {
        painter_.save();
        painter_.setFont(PageFont("宋体", 8));
        painter_.setPen(Qt::darkGray);
        painter_.drawText(QRectF(0, height_ - Mm(6), width_, Mm(6)), Qt::AlignCenter,
                          Texts::tr("第 %1 页").arg(page_));
        painter_.restore();
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    double width_;
    double height_;
    double y_ = 0;
    int page_ = 1;
};

void TitleBlock(QPainter& p, PdfPages& pages, const Report& report) {
    const QFont title = PageFont("黑体", 18, true);
    const QFont line = PageFont("宋体", 11);
    const double titleHeight = QFontMetricsF(title, p.device()).height();
    const double lineHeight = QFontMetricsF(line, p.device()).height();

    p.setFont(title);
    p.drawText(QRectF(0, pages.top(), pages.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               Texts::tr("特斯拉线圈设计报告"));
    pages.advance(titleHeight + Mm(2));
    p.setFont(line);
    p.drawText(QRectF(0, pages.top(), pages.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               Texts::tr("设计：%1").arg(report.name));
    p.drawText(QRectF(0, pages.top(), pages.width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter,
               report.lengthUnits);
    p.drawText(QRectF(0, pages.top(), pages.width(), lineHeight), Qt::AlignRight | Qt::AlignVCenter,
               Texts::tr("日期：%1").arg(DateText(report.date)));
    pages.advance(lineHeight + Mm(1.5));
    p.setPen(QPen(Qt::black, Mm(0.4)));
    p.drawLine(QPointF(0, pages.top()), QPointF(pages.width(), pages.top()));
    p.setPen(Qt::black);
    pages.advance(Mm(5));
}

// The columns of a group's table: what, the value, its unit, and how it is
// found, in a smaller grey face.
struct Columns {
    explicit Columns(double width)
        : label(width * 0.28),
          value(width * 0.21),
          unit(width * 0.09),
          method(width - label - value - unit) {}
    double label, value, unit, method;
};

// A cell's text breaks between words, and within a word only where the
// word is longer than the cell: English keeps its words whole, Chinese
// breaks between characters, and a long typed value still fits its cell.
QTextOption CellText() {
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// A row with no value and no unit is a line of text across the table.
bool IsLine(const ReportRow& row) {
    return row.value.isEmpty() && row.unit.isEmpty();
}

struct TableFonts {
    QFont heading = PageFont("黑体", 12, true);
    QFont body = PageFont("宋体", 10.5);
    QFont method = PageFont("宋体", 8.5);
};

// The height of each row: its tallest cell, wrapped, with padding.
std::vector<double> RowHeights(QPainter& p, const ReportGroup& group, const Columns& c,
                               double width, double pad) {
    const TableFonts fonts;
    // Measured as drawn, by the painter itself.
    const auto tall = [&p, pad](const QFont& font, double room, const QString& text) {
        p.setFont(font);
        return p.boundingRect(QRectF(0, 0, room - 2 * pad, 1e9), text, CellText()).height();
    };
    std::vector<double> heights;
    for (const ReportRow& row : group.rows) {
        double h = QFontMetricsF(fonts.body, p.device()).height();
        if (IsLine(row)) {
            h = std::max(h, tall(fonts.body, width, row.label));
        } else {
            h = std::max({h, tall(fonts.body, c.label, row.label),
                          tall(fonts.body, c.value, Shortened(row.value)),
                          tall(fonts.method, c.method, row.method)});
        }
        heights.push_back(h + 2 * pad);
    }
    return heights;
}

void Group(QPainter& p, PdfPages& pages, const ReportGroup& group) {
    const TableFonts fonts;
    const QFontMetricsF headingMetrics(fonts.heading, p.device());
    const double pad = Mm(1.2);
    const double width = pages.width();
    const Columns c(width);
    const std::vector<double> heights = RowHeights(p, group, c, width, pad);

    // The heading never stands alone at the foot of a page: it goes with up
    // to its first three rows.
    const double headingHeight = headingMetrics.height() + Mm(2);
    double opening = headingHeight;
    for (std::size_t i = 0; i < heights.size() && i < 3; ++i) opening += heights[i];
    pages.reserve(opening);

    p.setFont(fonts.heading);
    p.drawText(QRectF(0, pages.top(), width, headingMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter, group.heading);
    pages.advance(headingHeight);

    for (std::size_t i = 0; i < group.rows.size(); ++i) {
        const ReportRow& row = group.rows[i];
        const double h = heights[i];
        pages.reserve(h);
        const double y = pages.top();
        if (i % 2 == 0) p.fillRect(QRectF(0, y, width, h), QColor(240, 240, 240));
        p.setFont(fonts.body);
        p.setPen(Qt::black);
        if (IsLine(row)) {
            p.drawText(QRectF(pad, y, width - 2 * pad, h), row.label, CellText());
            pages.advance(h);
            continue;
        }
        double x = 0;
        const auto cell = [&](double columnWidth, const QString& text) {
            p.drawText(QRectF(x + pad, y, columnWidth - 2 * pad, h), text, CellText());
            x += columnWidth;
        };
        cell(c.label, row.label);
        cell(c.value, Shortened(row.value));
        cell(c.unit, row.unit);
        p.setFont(fonts.method);
        p.setPen(QColor(90, 90, 90));
        cell(c.method, row.method);
        pages.advance(h);
    }
    p.setPen(Qt::black);
    pages.advance(Mm(6));
}

// A picture's own size, in any unit: only its proportions count.
QSizeF NaturalSize(const ReportPicture& picture) {
    QSizeF natural;
    if (picture.drawing) {
        natural = picture.drawingSize;
    } else if (!picture.image.isNull()) {
        natural = picture.image.deviceIndependentSize();
    } else {
        natural = QSvgRenderer(picture.resource).defaultSize();
    }
    return natural.isEmpty() ? QSizeF(4, 3) : natural;
}

// The size a picture is drawn at: as large as its room allows, or for a
// drawing, at its own size in points unless that is too large.
QSizeF Fitted(const ReportPicture& picture, const QSizeF& room) {
    const QSizeF natural = NaturalSize(picture);
    if (picture.drawing) {
        const QSizeF atSize = natural * (kDotsPerInch / 72.0);
        if (atSize.width() <= room.width() && atSize.height() <= room.height()) return atSize;
    }
    return natural.scaled(room, Qt::KeepAspectRatio);
}

void Render(QPainter& p, const ReportPicture& picture, const QRectF& box) {
    if (picture.drawing) {
        p.save();
        p.translate(box.topLeft());
        p.scale(box.width() / picture.drawingSize.width(),
                box.height() / picture.drawingSize.height());
        picture.drawing(p);
        p.restore();
    } else if (!picture.image.isNull()) {
        p.drawImage(box, picture.image);
    } else {
        QSvgRenderer(picture.resource).render(&p, box);
    }
}

// The pictures two to a row, each with its caption under it; a wide one
// has a row of its own.
void Pictures(QPainter& p, PdfPages& pages, const std::vector<ReportPicture>& pictures) {
    if (pictures.empty()) return;
    const QFont heading = PageFont("黑体", 12, true);
    const QFont caption = PageFont("宋体", 10);
    const double headingHeight = QFontMetricsF(heading, p.device()).height() + Mm(3);
    const QFontMetricsF captionMetrics(caption, p.device());
    const double gap = Mm(8);
    const double cell = (pages.width() - gap) / 2;

    // The rows: one wide picture, or up to two narrow ones, each at its own
    // proportions as large as its cell allows.
    struct Row {
        std::vector<const ReportPicture*> pictures;
        std::vector<QSizeF> sizes;
        double width = 0;
        double height = 0;
        double captionHeight = 0;  // the longest caption, wrapped
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < pictures.size();) {
        Row row;
        row.pictures.push_back(&pictures[i++]);
        if (!row.pictures.front()->wide && i < pictures.size() && !pictures[i].wide)
            row.pictures.push_back(&pictures[i++]);
        const QSizeF room =
            row.pictures.front()->wide ? QSizeF(pages.width(), Mm(95)) : QSizeF(cell, Mm(65));
        row.width = room.width();
        for (const ReportPicture* picture : row.pictures) {
            row.sizes.push_back(Fitted(*picture, room));
            row.height = std::max(row.height, row.sizes.back().height());
            row.captionHeight = std::max(
                row.captionHeight,
                captionMetrics
                    .boundingRect(QRectF(0, 0, row.width, 1e9), kCaptionFlags, picture->caption)
                    .height());
        }
        rows.push_back(std::move(row));
    }

    // The heading goes with the first row of pictures.
    pages.reserve(headingHeight + rows.front().height + rows.front().captionHeight + Mm(2));
    p.setFont(heading);
    p.drawText(QRectF(0, pages.top(), pages.width(), headingHeight - Mm(3)),
               Qt::AlignLeft | Qt::AlignVCenter, Texts::tr("示意图"));
    pages.advance(headingHeight);

    for (const Row& row : rows) {
        pages.reserve(row.height + row.captionHeight + Mm(2));
        const double y = pages.top();
        for (std::size_t k = 0; k < row.pictures.size(); ++k) {
            const double x = k * (cell + gap);
            const QSizeF size = row.sizes[k];
            Render(p, *row.pictures[k],
                   QRectF(x + (row.width - size.width()) / 2, y + row.height - size.height(),
                          size.width(), size.height()));
            p.setFont(caption);
            p.drawText(QRectF(x, y + row.height + Mm(1), row.width, row.captionHeight),
                       kCaptionFlags, row.pictures[k]->caption);
        }
        pages.advance(row.height + row.captionHeight + Mm(6));
    }
}

}  // namespace

bool WriteReportPdf(const Report& report, const QString& path, QString* problem) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (problem) *problem = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kDotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 16, 18, 12), QPageLayout::Millimeter));
        writer.setTitle(Texts::tr("特斯拉线圈设计报告：%1").arg(report.name));
        writer.setCreator(
            QStringLiteral("Vantrelo %1").arg(QCoreApplication::applicationVersion()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (problem) *problem = Texts::tr("无法生成 PDF。");
            file.cancelWriting();
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        PdfPages pages(writer, painter);
        TitleBlock(painter, pages, report);
        for (const ReportGroup& group : report.groups) {
            if (!group.rows.empty()) Group(painter, pages, group);
        }
        Pictures(painter, pages, report.pictures);
        pages.finish();
        painter.end();
    }
    if (!file.commit()) {
        if (problem) *problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace vantrelo
