// The report as an A4 PDF: a title block, one table a group, the pictures,
// and the page number at the foot of every page.

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>

#include "app/design_report.h"
#include "forms/geometry.h"

namespace vantrelo {
namespace {

constexpr int kDotsPerInch = 300;
// A value longer than this is cut, with its length said; a text box holds
// up to 32767 characters, which would fill pages.
constexpr qsizetype kLongestValue = 400;

double Mm(double mm) {
    return mm / 25.4 * kDotsPerInch;
}

QString DateText(const QDate& date) {
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString Shortened(const QString& value) {
    if (value.size() <= kLongestValue) return value;
    return value.left(kLongestValue) + QStringLiteral("……（共 %1 个字符）").arg(value.size());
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
        painter_.setFont(NamedFont(QStringLiteral("宋体"), 8));
        painter_.setPen(Qt::darkGray);
        painter_.drawText(QRectF(0, height_ - Mm(6), width_, Mm(6)), Qt::AlignCenter,
                          QStringLiteral("第 %1 页").arg(page_));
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
    const QFont title = NamedFont(QStringLiteral("黑体"), 18, true);
    const QFont line = NamedFont(QStringLiteral("宋体"), 11);
    const double titleHeight = QFontMetricsF(title, p.device()).height();
    const double lineHeight = QFontMetricsF(line, p.device()).height();

    p.setFont(title);
    p.drawText(QRectF(0, pages.top(), pages.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("特斯拉线圈设计报告"));
    pages.advance(titleHeight + Mm(2));
    p.setFont(line);
    p.drawText(QRectF(0, pages.top(), pages.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("设计：%1").arg(report.name));
    p.drawText(QRectF(0, pages.top(), pages.width(), lineHeight), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("日期：%1").arg(DateText(report.date)));
    pages.advance(lineHeight + Mm(1.5));
    p.setPen(QPen(Qt::black, Mm(0.4)));
    p.drawLine(QPointF(0, pages.top()), QPointF(pages.width(), pages.top()));
    p.setPen(Qt::black);
    pages.advance(Mm(5));
}

void Group(QPainter& p, PdfPages& pages, const ReportGroup& group) {
    const QFont heading = NamedFont(QStringLiteral("黑体"), 12, true);
    const QFont body = NamedFont(QStringLiteral("宋体"), 10.5);
    const QFontMetricsF headingMetrics(heading, p.device());
    const QFontMetricsF bodyMetrics(body, p.device());
    const double pad = Mm(1.2);
    const double labelWidth = pages.width() * 0.38;
    const double unitWidth = pages.width() * 0.12;
    const double valueWidth = pages.width() - labelWidth - unitWidth;
    const int wrap = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere;

    // A row with no value and no unit is a line of text across the table.
    const auto isLine = [](const ReportRow& row) {
        return row.value.isEmpty() && row.unit.isEmpty();
    };
    std::vector<double> heights;
    double total = headingMetrics.height() + Mm(2);
    for (const ReportRow& row : group.rows) {
        const QRectF room = isLine(row) ? QRectF(0, 0, pages.width() - 2 * pad, 1e9)
                                        : QRectF(0, 0, valueWidth - 2 * pad, 1e9);
        const QString text = isLine(row) ? row.label : Shortened(row.value);
        const double h =
            std::max(bodyMetrics.height(), bodyMetrics.boundingRect(room, wrap, text).height()) +
            2 * pad;
        heights.push_back(h);
        total += h;
    }
    // A group stays on one page when it can.
    pages.reserve(std::min(total, headingMetrics.height() + Mm(2) + heights.front() * 3));

    p.setFont(heading);
    p.drawText(QRectF(0, pages.top(), pages.width(), headingMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter, group.heading);
    pages.advance(headingMetrics.height() + Mm(2));

    p.setFont(body);
    for (std::size_t i = 0; i < group.rows.size(); ++i) {
        const ReportRow& row = group.rows[i];
        const double h = heights[i];
        pages.reserve(h);
        const double y = pages.top();
        if (i % 2 == 0) p.fillRect(QRectF(0, y, pages.width(), h), QColor(240, 240, 240));
        if (isLine(row)) {
            p.drawText(QRectF(pad, y, pages.width() - 2 * pad, h), wrap, row.label);
            pages.advance(h);
            continue;
        }
        p.drawText(QRectF(pad, y, labelWidth - 2 * pad, h), wrap, row.label);
        p.drawText(QRectF(labelWidth + pad, y, valueWidth - 2 * pad, h), wrap,
                   Shortened(row.value));
        p.drawText(QRectF(labelWidth + valueWidth + pad, y, unitWidth - 2 * pad, h), wrap,
                   row.unit);
        pages.advance(h);
    }
    pages.advance(Mm(6));
}

// The pictures two to a row, each with its caption under it; a wide one
// has a row of its own.
void Pictures(QPainter& p, PdfPages& pages, const std::vector<ReportPicture>& pictures) {
    if (pictures.empty()) return;
    const QFont heading = NamedFont(QStringLiteral("黑体"), 12, true);
    const QFont caption = NamedFont(QStringLiteral("宋体"), 10);
    const double headingHeight = QFontMetricsF(heading, p.device()).height();
    const double captionHeight = QFontMetricsF(caption, p.device()).height();
    const double gap = Mm(8);
    const double cell = (pages.width() - gap) / 2;

    pages.reserve(headingHeight + Mm(2) + Mm(40));
    p.setFont(heading);
    p.drawText(QRectF(0, pages.top(), pages.width(), headingHeight),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("示意图"));
    pages.advance(headingHeight + Mm(3));

    // Each picture at its own proportions, as large as its cell allows.
    const auto fitted = [](const ReportPicture& picture, const QSizeF& cellSize) {
        QSizeF natural = picture.image.isNull()
                             ? QSizeF(QSvgRenderer(picture.resource).defaultSize())
                             : QSizeF(picture.image.deviceIndependentSize());
        if (natural.isEmpty()) natural = QSizeF(4, 3);
        return natural.scaled(cellSize, Qt::KeepAspectRatio);
    };
    std::size_t i = 0;
    while (i < pictures.size()) {
        // One wide picture, or up to two narrow ones.
        std::vector<const ReportPicture*> row{&pictures[i++]};
        if (!row.front()->wide && i < pictures.size() && !pictures[i].wide)
            row.push_back(&pictures[i++]);
        const QSizeF cellSize =
            row.front()->wide ? QSizeF(pages.width(), Mm(95)) : QSizeF(cell, Mm(65));
        double rowHeight = 0;
        std::vector<QSizeF> sizes;
        for (const ReportPicture* picture : row) {
            sizes.push_back(fitted(*picture, cellSize));
            rowHeight = std::max(rowHeight, sizes.back().height());
        }
        pages.reserve(rowHeight + captionHeight + Mm(2));
        const double y = pages.top();
        for (std::size_t k = 0; k < row.size(); ++k) {
            const ReportPicture& picture = *row[k];
            const double x = k * (cell + gap);
            const double width = cellSize.width();
            const QRectF box(x + (width - sizes[k].width()) / 2, y + rowHeight - sizes[k].height(),
                             sizes[k].width(), sizes[k].height());
            if (picture.image.isNull()) {
                QSvgRenderer(picture.resource).render(&p, box);
            } else {
                p.drawImage(box, picture.image);
            }
            p.setFont(caption);
            p.drawText(QRectF(x, y + rowHeight + Mm(1), width, captionHeight),
                       Qt::AlignHCenter | Qt::AlignTop, picture.caption);
        }
        pages.advance(rowHeight + captionHeight + Mm(6));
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
        writer.setTitle(QStringLiteral("特斯拉线圈设计报告：%1").arg(report.name));
        writer.setCreator(
            QStringLiteral("Vantrelo %1").arg(QCoreApplication::applicationVersion()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (problem) *problem = QStringLiteral("无法生成 PDF。");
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
