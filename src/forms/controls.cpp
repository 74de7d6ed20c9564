#include "forms/controls.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <algorithm>

#include "forms/fault_guard.h"
#include "forms/geometry.h"

namespace vantrelo {

TextBox::TextBox(QWidget* parent, const QRect& geometry, const QString& initialText)
    : QLineEdit(parent) {
    setGeometry(geometry);
    QLineEdit::setText(initialText);
    setCursorPosition(0);
    setTextMargins(1, 0, 1, 0);
    // Typed text arrives here; assigned text goes through setText below.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (change_) RunGuarded(change_);
    });
}

void TextBox::setText(const QString& text) {
    if (text == QLineEdit::text()) return;
    {
        const QSignalBlocker blocker(this);
        QLineEdit::setText(text);
        // Show the start of an assigned text, as a long number reads from its first digits.
        if (!hasFocus()) setCursorPosition(0);
    }
    if (change_) change_();
}

void TextBox::focusInEvent(QFocusEvent* event) {
    const int position = cursorPosition();
    QLineEdit::focusInEvent(event);
    // Reached by the keyboard, the box keeps its text unselected and the
    // caret where it was, so typing adds to the text instead of replacing it.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        deselect();
        setCursorPosition(position);
    }
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (click_ && event->button() == Qt::LeftButton) RunGuarded(click_);
}

CommandButton::CommandButton(QWidget* parent, const QRect& geometry, const QString& caption)
    : QPushButton(caption, parent) {
    setGeometry(geometry);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (click_) RunGuarded(click_);
    });
}

void OptionGroup::add(int index, QRadioButton* button) {
    buttons_.emplace_back(index, button);
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, button, [this, index] {
        // One chosen button in the group, like an exclusive group that may
        // also start with none chosen.
        for (auto& [i, b] : buttons_) b->setChecked(i == index);
        if (click_) RunGuarded([this, index] { click_(index); });
    });
}

QRadioButton* OptionGroup::button(int index) const {
    const auto it = std::find_if(buttons_.begin(), buttons_.end(),
                                 [index](const auto& entry) { return entry.first == index; });
    return it == buttons_.end() ? nullptr : it->second;
}

int OptionGroup::selected() const {
    for (const auto& [i, b] : buttons_) {
        if (b->isChecked()) return i;
    }
    return -1;
}

QAction* AddMenuAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                       Handler handler) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, action,
                     [handler = std::move(handler)] { RunGuarded(handler); });
    return action;
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QRadioButton* MakeOption(QWidget* parent, const QRect& geometry, const QString& caption) {
    auto* option = new QRadioButton(caption, parent);
    option->setGeometry(geometry);
    return option;
}

QLabel* MakeLabel(QWidget* parent, const QRect& geometry, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const QRect& geometry, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(geometry);
    // The caption sits on the frame's top line, so that controls placed just
    // under the frame's top edge stay clear of the line.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    return frame;
}

ClickLabel::ClickLabel(QWidget* parent, const QRect& geometry, const QString& caption)
    : QLabel(caption, parent) {
    setGeometry(geometry);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (click_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        RunGuarded(click_);
    }
}

Image::Image(QWidget* parent, const QRect& geometry, const QString& resource, Fit fit)
    : QWidget(parent), resource_(resource), fit_(fit),
      renderer_(std::make_unique<QSvgRenderer>(resource)) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Image::~Image() = default;

bool Image::isValidPicture() const { return renderer_->isValid(); }

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (fit_ == Fit::Stretch) {
        renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer_->render(&painter, QRectF(rect()));
    } else {
        renderer_->render(&painter, QRectF(QPointF(0, 0), renderer_->defaultSize()));
    }
}

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, QColor color)
    : QWidget(parent), color_(color) {
    const QPoint a(Px(x1), Px(y1));
    const QPoint b(Px(x2), Px(y2));
    const QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, 1));
    painter.drawLine(from_, to_);
}

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (tick_) RunGuarded(tick_);
    });
}

void Timer::setEnabled(bool enabled) {
    if (enabled) {
        timer_.start();  // starts the interval afresh
    } else {
        timer_.stop();
    }
}

}  // namespace vantrelo
