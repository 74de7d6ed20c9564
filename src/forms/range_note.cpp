#include "forms/range_note.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include "forms/controls.h"

namespace vantrelo {

namespace {

// Amber: a caution, not the red of a fault.
const QColor kCaution(232, 150, 0);
const QString kFrameName = QStringLiteral("vantreloRangeNote");

// Lies over the whole box and draws the frame while its note is shown; the
// mouse goes through it to the box.
class RangeNoteFrame : public QWidget {
public:
    explicit RangeNoteFrame(QLineEdit* box) : QWidget(box), box_(box), plainTip_(box->toolTip()) {
        setObjectName(kFrameName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(box->rect());
        box->installEventFilter(this);
        // A TextBox brings its own tooltip up to date on every change of its text.
        if (!dynamic_cast<TextBox*>(box)) {
            connect(box, &QLineEdit::textChanged, this, [this] { refreshPlainTip(); });
        }
        show();
    }

    void setNote(const QString& note) {
        note_ = note;
        figure_ = box_->text();
        if (!dynamic_cast<TextBox*>(box_)) refreshPlainTip();
        update();
    }

    QString shown() const {
        const QString text = box_->text();
        return !note_.isEmpty() && !text.isEmpty() && text == figure_ ? note_ : QString();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) setGeometry(box_->rect());
        // A plain box given a new tooltip of its own (in another language):
        // that is the tooltip the note goes before from now on.
        if (event->type() == QEvent::ToolTipChange && !settingTip_ && !dynamic_cast<TextBox*>(box_)) {
            plainTip_ = box_->toolTip();
            refreshPlainTip();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        if (shown().isEmpty()) return;
        // A fault's red frame says more; it is not painted over.
        if (const auto* textBox = dynamic_cast<const TextBox*>(box_);
            textBox && (textBox->faultMark() || !textBox->fault().isEmpty())) {
            return;
        }
        QPainter painter(this);
        painter.setPen(QPen(kCaution, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    void refreshPlainTip() {
        const QString note = shown();
        const QString tip = note.isEmpty()        ? plainTip_
                            : plainTip_.isEmpty() ? note
                                                  : note + QStringLiteral("\n\n") + plainTip_;
        if (tip == box_->toolTip()) return;
        settingTip_ = true;
        box_->setToolTip(tip);
        settingTip_ = false;
    }

    QLineEdit* box_;
    QString plainTip_;
    QString note_;
    QString figure_;
    bool settingTip_ = false;
};

RangeNoteFrame* FrameOf(const QLineEdit* box) {
    return static_cast<RangeNoteFrame*>(
        box->findChild<QWidget*>(kFrameName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void ShowRangeNote(QLineEdit* box, const QString& note) {
    RangeNoteFrame* frame = FrameOf(box);
    if (!frame) {
        if (note.isEmpty()) return;
        frame = new RangeNoteFrame(box);
    }
    frame->setNote(note);
    if (auto* textBox = dynamic_cast<TextBox*>(box)) textBox->refreshToolTip();
}

void ShowRangeNote(QLineEdit* box, const std::string& note) {
    ShowRangeNote(box, QString::fromStdString(note));
}

QString RangeNoteShown(const QLineEdit* box) {
    const RangeNoteFrame* frame = FrameOf(box);
    return frame ? frame->shown() : QString();
}

}  // namespace vantrelo
