#pragma once

// Carried values: a box of one of our own windows that shows a number
// another window has (the operation window's Ls from the tuning window, the
// tuning window's spark length from the operation window). Such a box
// follows its source live, whether its window is on screen or hidden,
// until the user types into it; emptying it makes it follow again.
//
// The forms layer knows no calculator: the shell sets the one table of
// links (which box carries what from where) and the windows read it
// through CarriedBoxes. A source announces nothing itself: every change of
// a text box or an option, and every window that loads or unloads, asks
// for one refresh once the event in hand is done, which writes each
// following box whose source now reads otherwise.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vantrelo {

class TextBox;

// Where a carried value comes from: a window, by its name in design files
// ("TuningWindow", "Form4"), and how to read the value there as that window
// shows it. A reader never loads a window and gives nothing while its
// window has no value.
struct CarriedSource {
    QString window;
    std::function<std::optional<QString>()> read;
};

struct CarriedLink {
    QString window;  // the window whose box carries the value
    QString box;     // the box's object name
    std::vector<CarriedSource> sources;  // the first that has a value gives it
};

// A value as a link carries it now, and the window it comes from.
struct CarriedValue {
    QString text;
    QString window;
};

// The table of links, set once by the shell at start-up.
void SetCarriedLinks(std::vector<CarriedLink> links);
const std::vector<CarriedLink>& AllCarriedLinks();
const CarriedLink* FindCarriedLink(const QString& window, const QString& box);
// The first of the link's sources that has a value.
std::optional<CarriedValue> ResolveCarriedLink(const CarriedLink& link);

// The title of a window by its name, in the language in use; set by the
// shell, which knows every window.
void SetWindowTitles(std::function<QString(const QString& window)> titles);
QString WindowTitleOf(const QString& window);

// Asks for a refresh of every window's carried boxes once the event in hand
// is done; many asks make one refresh.
void ScheduleCarriedRefresh();
// Whether a refresh was asked for and has not run yet.
bool CarriedRefreshPending();
// Refreshes now, round after round until no box changes (a window that
// follows another which follows it settles in two), at most a few rounds.
void RefreshCarriedValues();

// The carried boxes of one window, kept by the window: which follow their
// source and which the user typed into. A box follows from the window's
// load until the user types a text into it; typing it empty makes it
// follow again (it is filled once the keyboard leaves it).
class CarriedBoxes {
public:
    // `window` is the window's name in the table; `changed` runs after a
    // refresh wrote into one or more boxes (the window works its results
    // out again), `beforeRefresh` before one (a window that picks a shape
    // from what it is given).
    explicit CarriedBoxes(QString window);
    ~CarriedBoxes();
    CarriedBoxes(const CarriedBoxes&) = delete;
    CarriedBoxes& operator=(const CarriedBoxes&) = delete;

    void onChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    void onBeforeRefresh(std::function<void()> before) { before_ = std::move(before); }

    // As the window loads: its boxes that the table links, every one
    // following; the window takes part in refreshes until detach().
    void attach(const std::vector<TextBox*>& boxes);
    void detach();
    bool attached() const { return !boxes_.empty(); }

    // True while a refresh writes into the window's boxes: its change
    // handler takes that for no typing.
    bool filling() const { return filling_; }
    // The user typed into a box (its change handler, not while filling).
    void typedInto(TextBox* box);

    bool isLinked(const TextBox* box) const;
    bool follows(const TextBox* box) const;
    // The window the box's value comes from now; empty for a box that
    // follows no value or holds the user's.
    QString sourceOf(const TextBox* box) const;

    // The following boxes by name, each with the window its number comes
    // from, for a design file; and back: the boxes named follow, every other
    // linked box that holds a text is the user's.
    std::map<QString, QString> following() const;
    void restoreFollowing(const std::map<QString, QString>& names);

    // Writes every following box whose source reads otherwise; true when
    // a text changed.
    bool refresh();
    // The marks in the language in use.
    void retranslate();

private:
    struct Box {
        TextBox* box;
        const CarriedLink* link;
        bool follows = true;
        QString source;  // the window that gave the text it holds
    };
    Box* find(const TextBox* box);
    const Box* find(const TextBox* box) const;
    void mark(Box& box);

    QString window_;
    std::vector<Box> boxes_;
    bool filling_ = false;
    std::function<void()> changed_;
    std::function<void()> before_;
};

}  // namespace vantrelo
