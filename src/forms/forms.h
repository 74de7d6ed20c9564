#pragma once

// Our forms layer: one instance a window, created on first reference; its
// controls are built on load and dropped by the title-bar close, while the
// window's own variables (members of the Form subclass) live on.
//
// Where things are; includes only point down this list:
//   src/app/        the shell: start-up, splash (Form5), main window (Form4), main.cpp
//   src/secondary/  src/primary/  src/capbank/  (src/tuning/)
//                   calculators: each calculation (standard library only) and the
//                   windows that use it (*_window.h), choice windows included
//   src/forms/      this layer: Form, FormOf, Forms; controls (controls.h), twips
//                   and fonts (geometry.h), the event guard and fault reporter
//                   (fault_guard.h), and the hand-off to the main window
//                   (hand_off.h), which the shell implements
//   src/resonance/  src/numeric/   number texts, checked arithmetic, the solver
// tests/architecture checks the direction.

#include <QMenuBar>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vantrelo {

enum class FrameStyle {
    Borderless,    // no border, no title bar
    Splash,        // the same, for a first window that no other window owns
    FixedTool,     // small title bar with a close button, not resizeable
    SizeableTool,  // small title bar with a close button, resizeable
    Sizeable,      // ordinary window with minimise and maximise buttons
};

class Form;

// The top-level widget of a loaded form.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The language changed: the form shows its texts in the new one.
    void changeEvent(QEvent* event) override;

private:
    Form& form_;
};

// The rectangle a control was designed at, before its texts were fitted.
QRect DesignedGeometry(const QWidget* control);

class Form {
public:
    Form(QString caption, FrameStyle frame, QSize clientTwips);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Loads the window if needed (hidden), then makes it visible, restores
    // it when it is minimised (a maximised one stays maximised) and brings it
    // to the front as the active window; showing a visible window only
    // brings it to the front.
    void show();
    // Makes the window invisible; it stays loaded with everything in it.
    void hide();
    // The title-bar close button: drops the controls and their texts. The
    // next reference loads the window again and runs its load handler again.
    virtual void closeByTitleBar();
    // Asked before the title-bar close goes ahead; false keeps the window.
    virtual bool mayClose() { return true; }
    // Fits the loaded window's texts to their boxes, once per load (see
    // fitsTextsOnLoad).
    void fitTexts();
    // The language changed: the window's fixed texts are set again
    // (translateTexts), captions that keep a Chinese source are translated
    // again, and fitted texts are fitted anew from the designed geometry.
    // What the user typed and what the program worked out stay as they are.
    void retranslate();
    // The window's title, and a new one.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return window_ && window_->isVisible(); }
    // A reference to the window: loads it first.
    QWidget* window();
    // The window while it is loaded, else nullptr; never loads it.
    QWidget* loadedWindow() const { return loaded_ ? window_.data() : nullptr; }

    // The window's outer size in twips: its client area plus the borders and
    // the title bar its frame style has (a sizeable frame's borders are 60
    // twips a side, so the 9990-twip client area of a window is 10110 wide
    // outside). It reads back as the last size set while the window still
    // has it, else as its size in pixels converted.
    double widthTwips();
    double heightTwips();
    void setWidthTwips(double width);
    void setHeightTwips(double height);

    // The values the window carries from one event to the next outside its
    // controls (its variables), by name, as texts that read back exactly.
    using Carried = std::map<QString, QString>;
    virtual Carried carriedValues() const { return {}; }
    // Puts back values from carriedValues(); names it does not know are left.
    virtual void restoreCarriedValues(const Carried& values) { (void)values; }
    // A single-precision variable as a carried text, and back (nine digits
    // read back to the same float); a missing or unreadable text keeps `old`.
    static QString CarriedText(float value);
    static float CarriedFloat(const Carried& values, const QString& name, float old);

protected:
    // Makes every control in its designed initial state; raises no events.
    virtual void build(QWidget* window) = 0;
    // A window with a menu bar fills it here; the bar sits above the client
    // area, which keeps its designed size, and the window grows by its height.
    virtual bool hasMenuBar() const { return false; }
    virtual void buildMenuBar(QMenuBar* bar) { (void)bar; }
    virtual void dropControls() = 0;
    // Sets the window's fixed texts (title, captions, menus, tooltips) in the
    // language in use, with tr(). Runs as the window loads, once its controls
    // and menu bar exist and before its texts are fitted, and again on every
    // change of language; it never changes what the user typed or what the
    // program worked out. Captions that handlers change are set with
    // SetSourceText (forms/translated.h) instead, not here.
    virtual void translateTexts() {}
    // The load handler; runs once per load, while the window is still hidden.
    virtual void onLoad() {}
    // Before the controls are dropped (the title-bar close, a new design).
    virtual void onUnload() {}
    // Whether the texts are fitted to their boxes as the window loads. A
    // window that shows none of its texts at first (the splash grows from a
    // small empty square) may say no and call fitTexts() before they show.
    virtual bool fitsTextsOnLoad() const { return true; }
    void load();
    // Places a window that has just been loaded, after its load handler: at
    // the centre of the screen at the size it then has, the size it first
    // appears with.
    virtual void placeOnScreen();
    // Moves the window so that a window of this size (pixels) would be centred.
    void centreOnScreen(QSize size);

private:
    void unload();
    // The menu bar as high as its texts need in the faces in use, the
    // client area below it and the window as much higher or lower.
    void fitMenuBar();

    QString caption_;
    FrameStyle frame_;
    QSize clientTwips_;
    QPointer<FormWindow> window_;
    QWidget* client_ = nullptr;  // where the controls are, while loaded
    QMenuBar* menuBar_ = nullptr;  // the window's menu bar, if it has one, while loaded
    bool loaded_ = false;
    bool textsFitted_ = false;
    // The outer size last set, in twips.
    double widthTwips_ = 0;
    double heightTwips_ = 0;
};

// A form whose controls are the struct Controls, reached through ui(),
// which loads the window first.
template <class Controls>
class FormOf : public Form {
public:
    using Form::Form;
    Controls& ui() {
        load();
        return *controls_;
    }

protected:
    virtual void buildControls(Controls& ui, QWidget* window) = 0;
    // translateTexts() with the window's controls at hand.
    virtual void translateControls(Controls& ui) { (void)ui; }

private:
    void build(QWidget* window) final {
        controls_ = std::make_unique<Controls>();
        buildControls(*controls_, window);
    }
    void translateTexts() final {
        if (controls_) translateControls(*controls_);
    }
    void dropControls() final { controls_.reset(); }

    std::unique_ptr<Controls> controls_;
};

// Every window of the program, each created on its first reference.
class Forms {
public:
    template <class F>
    static F& get() {
        auto& slot = instances()[std::type_index(typeid(F))];
        if (!slot) slot = std::make_unique<F>();
        return static_cast<F&>(*slot);
    }
    template <class F>
    static bool exists() {
        return instances().count(std::type_index(typeid(F))) != 0;
    }

    // Ends the program at once: every window closes and the process exits.
    static void end();
    // What end() does after closing the windows; QCoreApplication::exit(0)
    // unless tests install something else.
    static void setEndAction(std::function<void()> action);
    // Destroys every window instance (before the application object goes,
    // and between tests).
    static void reset();
    // Every window instance created so far, loaded or not.
    static std::vector<Form*> all();
    // Destroys one window instance, its window and variables: the next
    // reference creates it afresh. Not from within the window's own events.
    static void drop(Form& form);

private:
    static std::unordered_map<std::type_index, std::unique_ptr<Form>>& instances();
};

}  // namespace vantrelo
