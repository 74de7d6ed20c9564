#pragma once

// The controls the windows are made of. Each one raises its events through
// RunGuarded (typed text through RunTyped), and code reaches another control's handler only through
// our own calls, never through Qt signals, so nested handlers run synchronously and a calculation
// fault unwinds to the guard of the user's event.

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "forms/length_units.h"
#include "forms/translated.h"
#include "numeric/calc_fault.h"

class QMenu;
namespace vantrelo {

using Handler = std::function<void()>;

// Told of every change of a text box's text, typed or assigned, and of every
// option chosen; a text put back by restoreText() tells nothing. The design
// file's unsaved mark listens here. nullptr stops telling.
void SetChangeListener(Handler listener);
// Tells the listener of a change no box raised: the texts of the length
// boxes converted to another unit.
void TellTextsChanged();

// A text box. Its change handler runs for typed and assigned text alike,
// never for an assignment of the text it already holds, and never for the
// initial text it gets while its window loads.
//
// Its tooltip shows the whole text when the box is too narrow for it, and
// the number the program reads from a text that is not a number as a whole
// ("按 10 计算"). An initial text that is not a number is the box's prompt
// and gets no such hint.
class TextBox : public QLineEdit {
public:
    TextBox(QWidget* parent, const QRect& geometry, const QString& initialText = {});
    ~TextBox() override;

    // Assigns the text; if it changed, runs the change handler at once.
    void setText(const QString& text);
    // The text as the calculations and design files read it: the prompt as
    // its Chinese source, whatever the language, any other text as it stands.
    QString sourceText() const;
    std::string textUtf8() const { return sourceText().toStdString(); }

    // A box that holds a length (power 1) or an area (power 2) shows and
    // takes it in the unit in use (forms/length_units.h); 0, the default,
    // for any other number. Our own windows read a box's number as a whole
    // and calculate in centimetres; the first windows say how they read it.
    // A text the box holds already (the initial text of its design) is
    // metric, and shows in inches where they are in use.
    void setLengthPower(int power, LengthReading reading = LengthReading::Whole,
                        LengthBase base = LengthBase::Centimetre);
    int lengthPower() const { return length_.power; }
    const LengthKind& lengthKind() const { return length_; }
    // The text as the calculations read it: a length box's number in
    // centimetres whatever the unit in use (InchesToMetricText), its prompt
    // and any other box's text as sourceText(). In centimetres it is
    // sourceText() itself.
    QString calcText() const;
    std::string calcUtf8() const { return calcText().toStdString(); }
    // A length box's text in the other unit, the length the same; its
    // prompt, a text without a number to convert and any other box stay.
    // No change handler runs.
    void convertLength(bool toInches);
    void setText(const std::string& text) { setText(QString::fromStdString(text)); }
    // Puts a text in as if the user had typed it (a size chosen from a list
    // beside the box): the change handlers run as for typing.
    void enterAsTyped(const QString& text);
    // Puts a text back without a change event: no handler runs.
    void restoreText(const QString& text);

    // A prompt that sits in the box as its text until the user replaces it
    // ("点击输入漆包线外径"), put in now without a change event. It shows in the
    // language in use: assigning it in either language (setText,
    // restoreText) shows it so, and a box that holds it shows the new
    // language's prompt when the language changes. A prompt that names the
    // unit has a second text for inches ("输入直径(in)"), shown while they
    // are in use; the box's sourceText() is the first one's source always.
    void setPrompt(const TrText& prompt, const TrText& inchPrompt = {nullptr, nullptr});
    // Whether the box holds its prompt, in either language.
    bool showsPrompt() const;

    void onChange(Handler handler) { change_ = std::move(handler); }
    // Raised by a mouse click inside the box; keyboard focus raises none.
    void onClick(Handler handler) { click_ = std::move(handler); }

    // The box the user is typing into while the change handlers of that
    // typing run (nested ones included), else nullptr. The program's own
    // writes elsewhere are no typing.
    static TextBox* typingInto();

    // A fault that typing into this box set off: a red frame, and a tooltip
    // naming the fault and what to check, in place of the other hints. The
    // next change handled without a fault in the same window clears it.
    std::optional<FaultKind> faultMark() const { return faultMark_; }
    void setFaultMark(std::optional<FaultKind> kind);
    // Clears the marks of a window's boxes: a change there was handled
    // without a fault, so its results are whole again.
    static void clearFaultMarks(QWidget* window);

    // What the window finds wrong with this box's number (a tube too thick
    // for its toroid): the same red frame, with the description as the
    // tooltip. It stays, whatever else changes, until the window shows
    // another one or clears it with an empty text. A typing fault, being
    // the newer news, comes first in the tooltip.
    void showFault(const QString& description);
    const QString& fault() const { return fault_; }

    // What the figure in the box is and how it is found: the formula in the
    // window's units, where it comes from and where it stops holding. It
    // closes the tooltip, after the faults, the reading hints and a range
    // note (ShowRangeNote); the empty text takes it away.
    void setExplanation(const QString& text);
    const QString& explanation() const { return explanation_; }

    // The box carries a value from another window (forms/carried_values.h):
    // a tint the user sees without hovering, and the note, which says from
    // where, opens the tooltip. The empty text takes both away.
    void setCarriedNote(const QString& note);
    const QString& carriedNote() const { return carriedNote_; }
    bool isCarried() const { return !carriedNote_.isEmpty(); }

protected:
    // A key that is a shortcut of the window's menus goes to the menu, even
    // where a text box would take it (Ctrl+E, the end of the line on X11).
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend void ShowRangeNote(QLineEdit* box, const QString& note);

    void typed();
    void changed();
    void refreshToolTip();
    bool textFits() const;
    // The text to show for an assigned one: the prompt in the language in use.
    QString shown(const QString& text) const;
    void retranslatePrompt();

    Handler change_;
    Handler click_;
    QString prompt_;  // as shown
    QByteArray promptContext_;
    QString promptSource_;  // in Chinese, for a prompt set with setPrompt
    QString promptInchSource_;  // in Chinese, the prompt in inches, if it has one
    std::optional<FaultKind> faultMark_;
    QString fault_;
    QString explanation_;
    QString carriedNote_;
    LengthKind length_;
    // How many boxes carry a mark, so that clearing costs nothing while none does.
    static int markedBoxes_;
};

// A button that the mouse, Space, Enter and Return click alike.
class CommandButton : public QPushButton {
public:
    CommandButton(QWidget* parent, const QRect& geometry, const QString& caption);
    void onClick(Handler handler) { click_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Handler click_;
};

// Option buttons that share one handler, which receives the index of the
// button chosen. The group may start with no button chosen. The arrow keys
// move the choice to the next or the previous button of the group, as a
// click does.
class OptionGroup {
public:
    void add(int index, QRadioButton* button);
    void onClick(std::function<void(int)> handler) { click_ = std::move(handler); }
    QRadioButton* button(int index) const;
    // The index of the chosen button, or -1.
    int selected() const;
    // The group takes one Tab stop, as Qt's own groups do: the chosen button
    // (the first while none is chosen); the arrow keys move within it. For
    // the windows beyond the first eleven, which stop on every button.
    void useOneTabStop();

private:
    void placeTabStop();

    // An arrow key on `from`: the choice moves `step` buttons on.
    bool moveChoice(QRadioButton* from, int step);

    std::vector<std::pair<int, QRadioButton*>> buttons_;
    std::function<void(int)> click_;
    bool oneTabStop_ = false;
};

// A menu entry with its shortcut; choosing it runs the handler as a click.
QAction* AddMenuAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                       Handler handler);

// A key that runs the handler while the window is active (Esc hides a
// window), even where a text box has the focus.
QAction* AddWindowShortcut(QWidget* window, const QKeySequence& keys, Handler handler);

// The keyboard focus moves through these widgets in this order; the first
// has the focus when the window first comes up.
void SetTabOrder(std::initializer_list<QWidget*> order);

QRadioButton* MakeOption(QWidget* parent, const QRect& geometry, const QString& caption);
QLabel* MakeLabel(QWidget* parent, const QRect& geometry, const QString& caption);
QGroupBox* MakeFrame(QWidget* parent, const QRect& geometry, const QString& caption);
// A label that names the unit of a length (power 1, "cm" or "in") or an
// area (power 2) in the unit in use, and follows a change of it.
QLabel* MakeLengthUnitLabel(QWidget* parent, int power = 1);

// A label that reacts to a mouse click.
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget* parent, const QRect& geometry, const QString& caption);
    void onClick(Handler handler) { click_ = std::move(handler); }
    // Underlined and blue, under a pointing hand: the label reads as a link.
    // Its font, set before, keeps its face and size.
    void showAsLink();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handler click_;
};

// A picture from the resources, stretched to the control or at its natural
// size from the control's top-left corner. Each picture is rendered once per
// size and pixel ratio and kept, so that showing a window again only copies it.
class Image : public QWidget {
public:
    enum class Fit { Stretch, Natural };
    Image(QWidget* parent, const QRect& geometry, const QString& resource, Fit fit);
    QString resource() const { return resource_; }
    bool isValidPicture() const;
    // The picture as painted at the control's size and the given pixel ratio.
    QPixmap rendered(qreal pixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    Fit fit_;
};

// A straight line between two points of the window, in twips.
class Line : public QWidget {
public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2, QColor color = Qt::black);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor color_;
};

// A timer that runs its tick handler every interval while enabled; enabling
// it starts the interval afresh.
class Timer : public QObject {
public:
    Timer(QObject* parent, int intervalMs);
    void setEnabled(bool enabled);
    bool isEnabled() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }
    // Ticks keep to the millisecond, not to the 5 % of a coarse timer.
    bool isPrecise() const { return timer_.timerType() == Qt::PreciseTimer; }
    void onTick(Handler handler) { tick_ = std::move(handler); }

private:
    QTimer timer_;
    Handler tick_;
};

}  // namespace vantrelo
