/*
 * Provides the Qt controls that the forms build their windows from: a TextBox line edit with a
 * translatable prompt, a change handler and fault marks; a CommandButton; an OptionGroup over
 * radio buttons; labels and frames; an SVG Image with a shared render cache; a Line; and a Timer.
 * A change the user makes, a text assigned through TextBox::setText and an option click all go
 * through TellChange. TellChange calls the one change listener and asks for a carried-value
 * refresh. Handlers run inside RunGuarded or RunTyped. While a typed handler runs, `typing` points
 * to its box, so typingInto can name that box.
 */
#include "forms/controls.h"

#include <QApplication>
#include <QCache>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QPalette>
#include <QPainter>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <algorithm>

#include "forms/carried_values.h"
#include "forms/fault_guard.h"
#include "forms/geometry.h"
#include "forms/text_hints.h"

namespace vantrelo {

namespace {

// The box whose typed handler is running now; nested typed handlers save the outer box and put it
// back afterwards.
TextBox* typing = nullptr;

// One listener for the whole program, set by SetChangeListener; it stays empty until then and is
// skipped while empty.
Handler& ChangeListener() {
    static Handler listener;
    return listener;
}

void TellChange() {
    if (ChangeListener()) ChangeListener()();
    // A box another window carries may read from this one.
    ScheduleCarriedRefresh();
}
}  // namespace

void SetChangeListener(Handler listener) { ChangeListener() = std::move(listener); }

void TellTextsChanged() { TellChange(); }

TextBox::TextBox(QWidget* parent, const QRect& geometry, const QString& initialText)
    : QLineEdit(parent) {
    setGeometry(geometry);
    // Set before the signal connections below, so building a box neither tells a change nor runs a
    // handler.
    QLineEdit::setText(initialText);
    setCursorPosition(0);
    setTextMargins(1, 0, 1, 0);
    // A starting text that IsWholeNumber rejects is taken as the box's prompt; a whole number is
    // taken as a value instead.
    if (!initialText.isEmpty() && !IsWholeNumber(initialText)) prompt_ = initialText;
    refreshToolTip();
    // Typed text arrives here; assigned text goes through setText below.
    connect(this, &QLineEdit::textEdited, this, [this] {
        TellChange();
        typed();
    });
    // Every change of the text, undo and redo included, brings the hints up to date.
    connect(this, &QLineEdit::textChanged, this, [this] { refreshToolTip(); });
}

TextBox::~TextBox() {
    // markedBoxes_ counts the boxes that carry a fault mark; a marked box that is destroyed is
    // taken off the count.
    if (faultMark_) --markedBoxes_;
    // Otherwise typingInto could return a destroyed box while an outer handler is still running.
    if (typing == this) typing = nullptr;
}

void TextBox::setText(const QString& text) {
    // The text is compared as it would be shown, so assigning a prompt's source text while its
    // translation is shown is no change, and nothing is written or told.
    if (shown(text) == QLineEdit::text()) return;
    restoreText(text);
    TellChange();
    changed();
}

void TextBox::enterAsTyped(const QString& text) {
    // Unlike setText, the raw text is compared, and the handler then runs through typed(), with
    // fault marking, just as it does after a keystroke.
    if (text == QLineEdit::text()) return;
    restoreText(text);
    TellChange();
    typed();
}

void TextBox::restoreText(const QString& text) {
    {
        // The blocker stops textChanged and textEdited, so the tool tip is brought up to date by
        // hand below.
        const QSignalBlocker blocker(this);
        QLineEdit::setText(shown(text));
        // Show the start of an assigned text, as a long number reads from its first digits.
        if (!hasFocus()) setCursorPosition(0);
    }
    refreshToolTip();
}

TextBox* TextBox::typingInto() { return typing; }

void TextBox::setPrompt(const TrText& prompt, const TrText& inchPrompt) {
    promptContext_ = prompt.context;
    promptSource_ = QString::fromUtf8(prompt.source);
    promptInchSource_ = inchPrompt.source ? QString::fromUtf8(inchPrompt.source) : QString();
    // The inch prompt is used only when one is given and the unit in use is not centimetres.
    prompt_ = promptInchSource_.isEmpty() || CurrentLengthUnit() == LengthUnit::Centimetre
                  ? prompt.translated()
                  : QCoreApplication::translate(prompt.context, inchPrompt.source);
    // The prompt is written with no change told and no handler run.
    restoreText(prompt_);
}

bool TextBox::showsPrompt() const {
    const QString now = text();
    // The prompt counts in any of its forms (translated, source or inch source), so a text stored
    // in another language or unit is still recognised as the prompt.
    return !prompt_.isEmpty() &&
           (now == prompt_ || (!promptSource_.isEmpty() && now == promptSource_) ||
            (!promptInchSource_.isEmpty() && now == promptInchSource_));
}

QString TextBox::sourceText() const {
    // While the prompt shows, its untranslated source is returned, so what is read back does not
    // depend on the language in use.
    return !promptSource_.isEmpty() && showsPrompt() ? promptSource_ : text();
}

QString TextBox::shown(const QString& text) const {
    const bool prompt = text == promptSource_ || text == prompt_ ||
                        (!promptInchSource_.isEmpty() && text == promptInchSource_);
    // Only a box given a prompt through setPrompt maps texts to the translated prompt; in a box
    // whose prompt came from the constructor, every text is returned unchanged.
    return !promptSource_.isEmpty() && prompt ? prompt_ : text;
}

void TextBox::retranslatePrompt() {
    if (promptSource_.isEmpty()) return;
    const bool showing = showsPrompt();
    const bool inch = !promptInchSource_.isEmpty() && CurrentLengthUnit() == LengthUnit::Inch;
    const QString& source = inch ? promptInchSource_ : promptSource_;
    prompt_ = QCoreApplication::translate(promptContext_.constData(), source.toUtf8().constData());
    // The text is rewritten only when the box was showing the prompt; a value the user entered
    // stays as it is.
    if (showing && text() != prompt_) {
        const QSignalBlocker blocker(this);
        QLineEdit::setText(prompt_);
        if (!hasFocus()) setCursorPosition(0);
    }
}

void TextBox::typed() {
    if (!change_) return;
    TextBox* const outer = typing;
    typing = this;
    RunTyped([this] { changed(); },
             [this](const CalcFault& fault) { setFaultMark(fault.kind()); });
    typing = outer;
}

void TextBox::changed() {
    // changed() has no fault handling of its own: for assigned text, an exception from change_
    // goes to whoever called setText.
    if (!change_) return;
    change_();
    clearFaultMarks(window());
}

bool TextBox::event(QEvent* event) {
    // QLineEdit claims many key combinations for editing. Ignoring the override while returning
    // true lets an enabled action with the same shortcut fire instead of the edit.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const auto takes = [&pressed](const QAction* action) {
            return action->isEnabled() && action->shortcut() == pressed;
        };
        for (const QAction* action : window()->findChildren<QAction*>()) {
            if (takes(action)) {
                event->ignore();
                return true;
            }
        }
        // The program's keys that work from every window (Ctrl+T, Ctrl+R).
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            // The box's own window was searched above; other top-level windows count only for
            // actions with an application-wide shortcut context.
            if (top == window()) continue;
            for (const QAction* action : top->findChildren<QAction*>()) {
                if (action->shortcutContext() == Qt::ApplicationShortcut && takes(action)) {
                    event->ignore();
                    return true;
                }
            }
        }
    }
    return QLineEdit::event(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    // The caret is read before the base handler runs, because on focus the base handler may select
    // all of the text.
    const int position = cursorPosition();
    QLineEdit::focusInEvent(event);
    // Reached by the keyboard, the box keeps its text unselected and the
    // caret where it was, so typing adds to the text instead of replacing it.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        deselect();
        setCursorPosition(position);
    }
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A carried box the user emptied follows its source again now.
    if (text().isEmpty()) ScheduleCarriedRefresh();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The base handler runs first, so the caret is placed before the click handler runs; only the
    // left button triggers it.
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

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The keypad flag is masked out, so keypad Enter counts as well; with any other modifier held,
    // the key goes to QPushButton.
    if (enter && modifiers == Qt::NoModifier) {
        // One click for each press; a held key does not repeat it.
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {

// Hands the arrow keys pressed on an option button to its group.
class ArrowKeys : public QObject {
public:
    ArrowKeys(QObject* parent, std::function<bool(int key)> arrow)
        : QObject(parent), arrow_(std::move(arrow)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows pressed with Ctrl, Shift or Alt go to the button as usual.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // The result tells the filter whether the group took the key; true stops it from
            // reaching the button.
            return arrow_(key->key());
        default:
            return false;
        }
    }

private:
    std::function<bool(int key)> arrow_;
};

}  // namespace

void OptionGroup::add(int index, QRadioButton* button) {
    buttons_.emplace_back(index, button);
    // Exclusivity is kept by hand in the click handler, so radio buttons of different groups that
    // share a parent do not uncheck each other.
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, button, [this, index] {
        // One chosen button in the group, like an exclusive group that may
        // also start with none chosen.
        for (auto& [i, b] : buttons_) b->setChecked(i == index);
        // The change is told before click_ runs, so the listener and the carried refresh hear of
        // every choice, even in a group with no handler.
        TellChange();
        if (click_) RunGuarded([this, index] { click_(index); });
    });
    button->installEventFilter(new ArrowKeys(button, [this, button](int key) {
        // Down and Right step forward, Up and Left step back.
        return moveChoice(button, key == Qt::Key_Down || key == Qt::Key_Right ? +1 : -1);
    }));
}

bool OptionGroup::moveChoice(QRadioButton* from, int step) {
    // The buttons in the order of their indices, the way the group reads.
    std::vector<std::pair<int, QRadioButton*>> order = buttons_;
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto at = std::find_if(order.begin(), order.end(),
                                 [from](const auto& entry) { return entry.second == from; });
    if (at == order.end()) return false;
    const int count = static_cast<int>(order.size());
    int position = static_cast<int>(at - order.begin());
    // Past the last button the choice comes round to the first; buttons out
    // of reach are passed over.
    for (int tries = 1; tries < count; ++tries) {
        // Adding count keeps the value non-negative: with 4 buttons, position 0 and step -1 give
        // (0 - 1 + 4) % 4 = 3, the last button, and position 3 with step +1 gives 0.
        position = (position + step + count) % count;
        QRadioButton* next = order[static_cast<size_t>(position)].second;
        if (!next->isVisible() || !next->isEnabled()) continue;
        next->setFocus(Qt::TabFocusReason);
        if (!next->isChecked()) {
            next->click();
        } else {
            // Without auto-exclusivity, click() on a checked button would uncheck it; emitting
            // clicked runs the group's handler and leaves the button checked.
            emit next->clicked(true);
        }
        return true;
    }
    // This also happens when every other button is hidden or disabled; the key is taken either
    // way.
    return true;  // the only button there is: nothing to move to
}

void OptionGroup::useOneTabStop() {
    oneTabStop_ = true;
    for (auto& [i, b] : buttons_) {
        // Only the buttons present at this call are connected, so the tab stop follows a choice
        // made by keyboard, mouse or code.
        QObject::connect(b, &QRadioButton::toggled, b, [this] { placeTabStop(); });
    }
    placeTabStop();
}

void OptionGroup::placeTabStop() {
    if (!oneTabStop_ || buttons_.empty()) return;
    int stop = selected();
    // With nothing chosen, the button with the lowest index takes the tab stop.
    if (stop < 0) {
        stop = std::min_element(buttons_.begin(), buttons_.end(),
                                [](const auto& a, const auto& b) { return a.first < b.first; })
                   ->first;
    }
    // The other buttons get ClickFocus, so Tab passes over them; the arrows still reach them
    // because moveChoice sets the focus directly.
    for (auto& [i, b] : buttons_) b->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

QRadioButton* OptionGroup::button(int index) const {
    const auto it = std::find_if(buttons_.begin(), buttons_.end(),
                                 [index](const auto& entry) { return entry.first == index; });
    return it == buttons_.end() ? nullptr : it->second;
}

int OptionGroup::selected() const {
    for (const auto& [i, b] : buttons_) {
        // The first checked button in the order they were added; -1 when none is checked.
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

QAction* AddWindowShortcut(QWidget* window, const QKeySequence& keys, Handler handler) {
    auto* action = new QAction(window);
    action->setShortcut(keys);
    // The shortcut works only while this window is the active one.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, action,
                     [handler = std::move(handler)] { RunGuarded(handler); });
    return action;
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        // Qt links the tab order one pair at a time, so each widget is put after the one before
        // it.
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // The window is not shown yet: this only names the control that gets
    // the focus when it first becomes active.
    if (order.size() != 0) (*order.begin())->setFocus(Qt::OtherFocusReason);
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

void ClickLabel::showAsLink() {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The click counts only when the left button is released inside the label, so a press that
    // drags off the label does nothing.
    if (click_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        RunGuarded(click_);
    }
}

namespace {

// Rendered pictures by resource, fit, size and pixel ratio. Windows are
// opened again and again at the same sizes, and the larger drawings take
// several milliseconds each to render.
QCache<QString, QPixmap>& RenderedPictures() {
    // With costs in KiB, the cache holds up to 64 MiB of pictures.
    static QCache<QString, QPixmap> cache(64 * 1024);  // cost in KiB
    return cache;
}

}  // namespace

Image::Image(QWidget* parent, const QRect& geometry, const QString& resource, Fit fit)
    : QWidget(parent), resource_(resource), fit_(fit) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool Image::isValidPicture() const { return QSvgRenderer(resource_).isValid(); }

QPixmap Image::rendered(qreal pixelRatio) const {
    // The fit, the widget's size and the pixel ratio are all in the key, so a resized widget or a
    // screen with another ratio renders the picture again.
    const QString key = QStringLiteral("%1|%2|%3x%4|%5")
                            .arg(resource_)
                            .arg(fit_ == Fit::Stretch ? 's' : 'n')
                            .arg(width())
                            .arg(height())
                            .arg(pixelRatio);
    // The cache owns the stored pixmap, so a copy is returned.
    if (const QPixmap* kept = RenderedPictures().object(key)) return *kept;

    // The size is in device pixels: a 120x80 widget at ratio 2 gets a 240x160 pixmap that paints
    // at 120x80.
    QPixmap pixmap(size() * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource_);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (fit_ == Fit::Stretch) {
            renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
            renderer.render(&painter, QRectF(rect()));
        } else {
            // Without stretching, the drawing keeps its own default size at the top left, and the
            // widget clips whatever lies beyond its edges.
            renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
        }
    }
    // The cost is 4 bytes per pixel, rounded down to KiB plus 1, so even a tiny picture costs
    // something: 240x160 gives 153600 bytes, which is 150 + 1 = 151 KiB.
    const qsizetype kib = pixmap.width() * pixmap.height() * 4 / 1024 + 1;
    // The cache takes ownership of the copy; a picture that costs more than the whole cache is not
    // kept at all.
    RenderedPictures().insert(key, new QPixmap(pixmap), kib);
    return pixmap;
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, rendered(devicePixelRatioF()));
}

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, QColor color)
    : QWidget(parent), color_(color) {
    const QPoint a(Px(x1), Px(y1));
    const QPoint b(Px(x2), Px(y2));
    // Both end points lie inside the widget, whichever way the line runs.
    const QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                    QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    setGeometry(box);
    // The end points are stored relative to the widget's box, the coordinates paintEvent draws in.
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
    // PreciseTimer keeps the interval accurate to the millisecond rather than letting it drift.
    timer_.setTimerType(Qt::PreciseTimer);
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
