#include "forms/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "forms/carried_values.h"
#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/translated.h"

namespace vantrelo {

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(form) {}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) form_.retranslate();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!form_.mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    form_.closeByTitleBar();
}

namespace {

constexpr char kDesignedGeometry[] = "vantreloDesignedGeometry";

// Resizes a control to fit its text, remembering where it was designed.
void FitGeometry(QWidget* control, const QRect& geometry) {
    if (!control->property(kDesignedGeometry).isValid()) {
        control->setProperty(kDesignedGeometry, control->geometry());
    }
    control->setGeometry(geometry);
}

// Puts every control that was fitted back at its designed geometry.
void UnfitGeometry(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QVariant designed = control->property(kDesignedGeometry);
        if (designed.isValid()) control->setGeometry(designed.toRect());
    }
}

Qt::WindowFlags FlagsFor(FrameStyle frame) {
    switch (frame) {
    case FrameStyle::Borderless:
        // Choice windows: no frame, and no entry of their own in the task
        // bar. X11 window managers place such a window over the program's
        // other windows.
        return Qt::Tool | Qt::FramelessWindowHint;
    case FrameStyle::Splash:
        // With no window of the program yet on screen, a tool window would
        // be placed over nothing: some window managers put it in the corner
        // of the screen. An ordinary window keeps the place it asks for, and
        // the window manager still closes it (Alt+F4).
        return Qt::Window | Qt::FramelessWindowHint;
    case FrameStyle::FixedTool:
    case FrameStyle::SizeableTool:
        // A title bar with only the close button. These are the program's
        // working windows, so they stay ordinary top-level windows that the
        // task bar lists; fixed ones also get a fixed size.
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint;
    case FrameStyle::Sizeable:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window;
}

// Every font keeps the size its window gives it. A label whose text would
// be cut off gets up to one character's width more where that makes it fit
// (a line that missed by a pixel would otherwise push a whole line down),
// else as much height as its text needs; an option button or a text box
// that is lower than its text (an option whose caption wraps: than its
// heightForWidth) grows about its centre line.
void FitTextsToBoxes(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const auto needed = [label](int width) {
            return WrappedTextSize(label->font(), label->text(), width);
        };
        const auto fits = [&](int width) {
            const QSize size = needed(width);
            return size.width() <= width && size.height() <= label->height();
        };
        if (fits(label->width())) continue;
        const int widest = label->width() + QFontInfo(label->font()).pixelSize();
        int width = label->width();
        while (width < widest && !fits(width)) ++width;
        if (!fits(width)) {
            // Wide enough for its widest word where a character more makes
            // it so, and as high as the text then needs.
            width = label->width();
            while (width < widest && needed(width).width() > width) ++width;
            if (needed(width).width() > width) width = label->width();
        }
        const int height = std::max(label->height(), needed(width).height());
        FitGeometry(label, QRect(label->pos(), QSize(width, height)));
    }
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        // An option whose caption wraps says how high it has to be.
        const int needed = option->hasHeightForWidth() ? option->heightForWidth(option->width())
                                                       : option->fontMetrics().height() + 2;
        if (option->height() < needed) {
            const int grow = needed - option->height();
            FitGeometry(option, QRect(option->x(), option->y() - grow / 2, option->width(), needed));
        }
    }
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const int needed = box->fontMetrics().height() + 4;
        if (box->height() < needed) {
            const int grow = needed - box->height();
            FitGeometry(box, QRect(box->x(), box->y() - grow / 2, box->width(), needed));
        }
    }
}

// What the borders (both sides) and the title bar of a frame style add to
// the client area, in twips.
QSize FrameAllowance(FrameStyle frame) {
    switch (frame) {
    case FrameStyle::Borderless:
    case FrameStyle::Splash:
        return {0, 0};
    case FrameStyle::FixedTool:
        return {90, 90 + 270};
    case FrameStyle::SizeableTool:
        return {120, 120 + 270};
    case FrameStyle::Sizeable:
        return {120, 120 + 345};
    }
    return {0, 0};
}

}  // namespace

QRect DesignedGeometry(const QWidget* control) {
    const QVariant designed = control->property(kDesignedGeometry);
    return designed.isValid() ? designed.toRect() : control->geometry();
}

Form::Form(QString caption, FrameStyle frame, QSize clientTwips)
    : caption_(std::move(caption)), frame_(frame), clientTwips_(clientTwips) {}

Form::~Form() {
    // The controls of a subclass are gone already; only the window is left.
    if (window_ && QCoreApplication::instance()) delete window_.data();
}

void Form::load() {
    if (loaded_) return;
    auto* window = new FormWindow(*this);
    window_ = window;
    window->setWindowFlags(FlagsFor(frame_));
    window->setWindowTitle(caption_);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    widthTwips_ = clientTwips_.width() + FrameAllowance(frame_).width();
    heightTwips_ = clientTwips_.height() + FrameAllowance(frame_).height();
    QSize size(Px(clientTwips_.width()), Px(clientTwips_.height()));
    // The controls go into the window itself, or below the menu bar into a
    // client area of their own, where their designed positions hold.
    QWidget* client = window;
    if (hasMenuBar()) {
        auto* bar = new QMenuBar(window);
        menuBar_ = bar;
        buildMenuBar(bar);
        const int barHeight = bar->sizeHint().height();
        bar->setGeometry(0, 0, size.width(), barHeight);
        client = new QWidget(window);
        client->setGeometry(0, barHeight, size.width(), size.height());
        size.rheight() += barHeight;
        heightTwips_ += barHeight * kTwipsPerPixel;
    }
    if (frame_ == FrameStyle::FixedTool) {
        window->setFixedSize(size);
    } else {
        window->resize(size);
    }
    build(client);
    client_ = client;
    translateTexts();
    textsFitted_ = false;
    if (fitsTextsOnLoad()) fitTexts();
    loaded_ = true;
    onLoad();
    placeOnScreen();
    // What another window carries from this one has a source now.
    ScheduleCarriedRefresh();
}

void Form::fitTexts() {
    if (!client_ || textsFitted_) return;
    textsFitted_ = true;
    FitTextsToBoxes(client_);
}

void Form::retranslate() {
    if (!loaded_) return;
    translateTexts();
    RetranslateSourceTexts(window_);
    fitMenuBar();
    if (textsFitted_) {
        UnfitGeometry(client_);
        textsFitted_ = false;
        fitTexts();
    }
}

void Form::fitMenuBar() {
    if (!menuBar_) return;
    const int height = menuBar_->sizeHint().height();
    const int grow = height - menuBar_->height();
    if (grow == 0) return;
    menuBar_->setGeometry(0, 0, menuBar_->width(), height);
    client_->move(0, height);
    const QSize size = window_->size() + QSize(0, grow);
    if (frame_ == FrameStyle::FixedTool) {
        window_->setFixedSize(size);
    } else {
        window_->resize(size);
    }
    heightTwips_ += grow * kTwipsPerPixel;
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    if (window_ && window_->windowTitle() != caption) window_->setWindowTitle(caption);
}

void Form::placeOnScreen() {
    // An ordinary window larger than the screen (the tuning window on a
    // small one) shrinks to fit, as far as its layout lets it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (frame_ == FrameStyle::Sizeable && screen) {
        const QSize room = screen->availableGeometry().size() - QSize(8, 32);  // the frame and title bar
        window_->resize(window_->size().boundedTo(room).expandedTo(window_->minimumSizeHint()));
    }
    centreOnScreen(window_->size());
}

void Form::centreOnScreen(QSize size) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

QString Form::CarriedText(float value) {
    return QString::number(static_cast<double>(value), 'g', 9);
}

float Form::CarriedFloat(const Carried& values, const QString& name, float old) {
    const auto it = values.find(name);
    if (it == values.end()) return old;
    bool ok = false;
    const float value = it->second.toFloat(&ok);
    return ok ? value : old;
}

QWidget* Form::window() {
    load();
    return window_;
}

void Form::show() {
    QWidget* w = window();
    // A minimised window would stay on the task bar only; a maximised one
    // keeps its size.
    if (w->windowState() & Qt::WindowMinimized) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
    if (!w->isVisible()) w->show();
    w->raise();
    w->activateWindow();
}

void Form::hide() { window()->hide(); }

void Form::closeByTitleBar() { unload(); }

void Form::unload() {
    if (!loaded_) return;
    onUnload();
    loaded_ = false;
    ScheduleCarriedRefresh();
    client_ = nullptr;
    menuBar_ = nullptr;
    dropControls();
    if (window_) {
        // The window is deleted when the event loop comes round; until then
        // its timers must not tick, or a tick would load the window again.
        for (QObject* child : window_->children()) {
            if (auto* timer = dynamic_cast<Timer*>(child)) timer->setEnabled(false);
        }
        window_->hide();
        window_->deleteLater();
        window_ = nullptr;
    }
}

namespace {

// The client extent in pixels of an outer extent in twips; never negative.
int ClientPx(double outerTwips, int allowanceTwips) {
    return std::max(0, Px(outerTwips - allowanceTwips));
}

}  // namespace

double Form::widthTwips() {
    const QWidget* w = window();
    const int allowance = FrameAllowance(frame_).width();
    return w->width() == ClientPx(widthTwips_, allowance)
               ? widthTwips_
               : w->width() * kTwipsPerPixel + allowance;
}

double Form::heightTwips() {
    const QWidget* w = window();
    const int allowance = FrameAllowance(frame_).height();
    return w->height() == ClientPx(heightTwips_, allowance)
               ? heightTwips_
               : w->height() * kTwipsPerPixel + allowance;
}

void Form::setWidthTwips(double width) {
    QWidget* w = window();
    widthTwips_ = width;
    const int client = ClientPx(width, FrameAllowance(frame_).width());
    if (frame_ == FrameStyle::FixedTool) {
        w->setFixedWidth(client);
    } else {
        w->resize(client, w->height());  // the top-left corner stays
    }
}

void Form::setHeightTwips(double height) {
    QWidget* w = window();
    heightTwips_ = height;
    const int client = ClientPx(height, FrameAllowance(frame_).height());
    if (frame_ == FrameStyle::FixedTool) {
        w->setFixedHeight(client);
    } else {
        w->resize(w->width(), client);
    }
}

namespace {

std::function<void()>& EndAction() {
    static std::function<void()> action;
    return action;
}

}  // namespace

std::unordered_map<std::type_index, std::unique_ptr<Form>>& Forms::instances() {
    static std::unordered_map<std::type_index, std::unique_ptr<Form>> forms;
    return forms;
}

void Forms::end() {
    for (auto& [type, form] : instances()) {
        if (form->isVisible()) form->window()->hide();
    }
    if (EndAction()) {
        EndAction()();
    } else {
        QCoreApplication::exit(0);
    }
}

void Forms::setEndAction(std::function<void()> action) { EndAction() = std::move(action); }

void Forms::reset() { instances().clear(); }

void Forms::drop(Form& form) {
    auto& forms = instances();
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        if (it->second.get() == &form) {
            forms.erase(it);
            return;
        }
    }
}

std::vector<Form*> Forms::all() {
    std::vector<Form*> forms;
    forms.reserve(instances().size());
    for (auto& [type, form] : instances()) forms.push_back(form.get());
    return forms;
}

}  // namespace vantrelo
