// A seeded random walk through every window: clicks, typing, pasting and
// deleting in any box, timer ticks and title-bar closes, as a hobbyist at
// the bench might do them in any order. After every action it checks that
// no text box changed unless the user typed into it or the action's own
// handlers write it, that no text box vanished except with its own window,
// and that every fault reached the error box with a kind it knows. A click
// or tick that faulted changed no text box at all; typing never reports a
// fault by the box, and a box it marked stands beside emptied results.
//
// The walk switches the language now and then, which changes captions and
// prompts but no text as the calculations read it; and the unit, which
// converts the length boxes' texts and no number the calculations read.
//
// VANTRELO_WALK_SEED=<n> replays one walk; VANTRELO_WALK_ACTIONS=<n> sets
// the number of actions of each walk.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/design_session.h"
#include "app/language.h"
#include "app/link_opener.h"
#include "app/splash_window.h"
#include "forms/carried_values.h"
#include "forms/length_units.h"
#include "numeric/number_text.h"
#include "operation/operation_window.h"
#include "tuning/tuning_window.h"
#include "forms/gui_fixture.h"
#include "walk/walk_windows.h"

namespace vantrelo::walk {
namespace {

using namespace Qt::StringLiterals;
using Rng = std::mt19937_64;

int Uniform(Rng& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}
bool Chance(Rng& rng, double p) {
    return std::bernoulli_distribution(p)(rng);
}
template <class T>
const T& Pick(Rng& rng, const std::vector<T>& items) {
    return items[static_cast<size_t>(Uniform(rng, 0, static_cast<int>(items.size()) - 1))];
}

QString Digits(Rng& rng, int count) {
    QString s;
    for (int i = 0; i < count; ++i) s += QChar(u'0' + Uniform(rng, 0, 9));
    return s;
}

// A value a hobbyist would type for a dimension, a count or a rating.
QString PlausibleValue(Rng& rng) {
    return Chance(rng, 0.5)
               ? QString::number(Uniform(rng, 1, 2000))
               : Digits(rng, Uniform(rng, 1, 3)) + u'.' + Digits(rng, Uniform(rng, 1, 3));
}

// What a hobbyist might type or paste into a field: mostly plausible numbers,
// then units, blanks, letters, Chinese text, full-width digits, huge and tiny
// exponents, signs, symbols and plain garbage.
QString RandomText(Rng& rng) {
    static const std::vector<QString> units = {u"uH"_s,   u"pF"_s,   u" pF"_s, u"cm"_s,
                                               u"mm"_s,   u"V"_s,    u"mA"_s,  u"kHz"_s,
                                               u"厘米"_s, u"微亨"_s, u"匝"_s,  u"E"_s};
    static const std::vector<QString> words = {
        u""_s,       u" "_s,     u"  "_s,   u"\u3000"_s, u"abc"_s,   u"e"_s,      u"E5"_s,
        u"1e"_s,     u"1e+"_s,   u"-"_s,    u"."_s,      u"+"_s,     u"-."_s,     u"十二"_s,
        u"三点五"_s, u"空"_s,    u"线圈"_s, u"，"_s,     u"。"_s,    u"１２３"_s, u"１.５"_s,
        u"1,5"_s,    u"1,000"_s, u"1..2"_s, u"--3"_s,    u"1e+-2"_s, u"0x1F"_s,   u"&H10"_s,
        u"1/3"_s,    u"∞"_s,     u"NaN"_s,  u"inf"_s,    u"-0"_s,    u"0"_s,      u"-0.5e1"_s};
    switch (Uniform(rng, 0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return PlausibleValue(rng);
        case 4:  // exponent form, up to far beyond the double range
            return (Chance(rng, 0.3) ? u"-"_s : QString()) + Digits(rng, 1) +
                   (Chance(rng, 0.5) ? u"."_s + Digits(rng, 2) : QString()) +
                   (Chance(rng, 0.5) ? u'e' : u'E') + (Chance(rng, 0.5) ? u'-' : u'+') +
                   QString::number(Uniform(rng, 0, 400));
        case 5:  // a value with its unit, or a blank before it
            return (Chance(rng, 0.3) ? u" "_s : QString()) + QString::number(Uniform(rng, 0, 500)) +
                   Pick(rng, units);
        case 6:
        case 7:
            return Pick(rng, words);
        case 8:  // a long run of digits, maybe with a point
            return Digits(rng, Uniform(rng, 15, 400)) +
                   (Chance(rng, 0.5) ? u"."_s + Digits(rng, 20) : QString());
        default: {  // garbage from anywhere in the first plane
            QString s;
            for (int i = Uniform(rng, 1, 8); i > 0; --i)
                s += QChar(static_cast<char16_t>(Uniform(rng, 0x20, 0xD7FF)));
            return s;
        }
    }
}

// Typing: printable ASCII key by key, everything else as an input method
// commits it.
void TypeText(QLineEdit* box, const QString& text) {
    QString ascii;
    auto flush = [&] {
        if (!ascii.isEmpty()) QTest::keyClicks(box, ascii);
        ascii.clear();
    };
    for (QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
            ascii += ch;
        } else {
            flush();
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(box, &commit);
        }
    }
    flush();
}

// A box and its text as the calculations read it: a prompt is the same
// text in either language.
struct BoxState {
    QPointer<TextBox> box;
    QString text;
};

// Every text box of every loaded window.
std::map<BoxId, BoxState> Snapshot() {
    std::map<BoxId, BoxState> boxes;
    for (const WalkWindow& w : Windows()) {
        if (!w.form().isLoaded()) continue;
        for (const NamedBox& b : w.controls().boxes) boxes[b.id] = {b.box, b.box->sourceText()};
    }
    return boxes;
}

// The values every window that exists carries outside its controls.
std::map<std::string, Form::Carried> CarriedValues() {
    std::map<std::string, Form::Carried> carried;
    for (const WalkWindow& w : Windows()) carried[w.name] = w.form().carriedValues();
    return carried;
}

// The offscreen platform cannot raise windows, and garbage text has no
// font for some scripts; both would be said tens of thousands of times.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(u"does not support raise()"_s) ||
        message.contains(u"OpenType support missing"_s))
        return;
    previousHandler(type, context, message);
}

class SilentLinkOpener : public LinkOpener {
public:
    void open(const QUrl&) override {}
};

// Aborts the test program when one action runs for too long.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, unsigned long seed)
        : thread_([this, limit, seed] {
              auto last = progress_.load();
              auto since = std::chrono::steady_clock::now();
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const auto now = progress_.load();
                  if (now != last) {
                      last = now;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > limit) {
                      std::lock_guard lock(mutex_);
                      std::fprintf(stderr, "random walk seed %lu hung in action %lu: %s\n", seed,
                                   progress_.load(), action_.c_str());
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void starting(const std::string& action) {
        std::lock_guard lock(mutex_);
        action_ = action;
        ++progress_;
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<unsigned long> progress_{0};
    std::mutex mutex_;
    std::string action_;
    std::thread thread_;
};

using Texts = std::map<BoxId, QString>;

Texts TextsOf(const std::map<BoxId, BoxState>& boxes) {
    Texts texts;
    for (const auto& [id, state] : boxes) texts[id] = state.box ? state.box->sourceText() : QString();
    return texts;
}

// The design file's boxes: one file, and the question about unsaved changes
// answered 保存, 不保存 and 取消 in turn. What 保存 saves is kept.
class WalkDialogs : public DesignDialogs {
public:
    Answer askToSave(QWidget*, const QString&) override {
        ++asked;
        last = kAnswers[asked % 3];
        if (last == Answer::Save) savedAtQuestion = TextsOf(Snapshot());
        return last;
    }
    QString fileToOpen(QWidget*, const QString&) override { return file; }
    QString fileToSave(QWidget*, const QString&) override { return file; }
    QString reportFile(QWidget*, const QString&) override { return {}; }
    void showProblem(QWidget*, const QString&, const QString&) override { ++problems; }

    static constexpr Answer kAnswers[] = {Answer::Save, Answer::Discard, Answer::Cancel};
    QString file;
    unsigned long asked = 0, problems = 0;
    Answer last = Answer::Cancel;
    Texts savedAtQuestion;
};

struct Figures {
    unsigned long actions = 0, edits = 0, boxClicks = 0, clicks = 0, ticks = 0, closes = 0,
                  sessions = 1, ends = 0;
    std::map<FaultKind, unsigned long> faults;
    unsigned long marks = 0;  // typing that left its box marked
    unsigned long saves = 0, opens = 0, news = 0, questions = 0;
    std::set<std::string> windowsLoaded;
    std::set<std::string> actionsSeen;
};

class RandomWalk : public testing::GuiTest, public ::testing::WithParamInterface<unsigned long> {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        SetLinkOpener(&links);
        previousHandler = qInstallMessageHandler(QuietHandler);
        ASSERT_TRUE(folder.isValid());
        dialogs.file = folder.filePath(QStringLiteral("walk.vantrelo"));
        SetDesignDialogs(&dialogs);
    }
    void TearDown() override {
        SetDesignDialogs(nullptr);
        DesignSession::instance().forget();
        qInstallMessageHandler(previousHandler);
        SetLinkOpener(nullptr);
        GuiTest::TearDown();
    }

    // The program starts again: no design file is open, the file on disk stays.
    static void StartSession() {
        Forms::reset();
        DesignSession::instance().forget();
        Forms::get<Form5>().show();
    }

    // After New or Open went ahead: every box as New leaves it (the main
    // window's fields empty, no other window loaded), or as the design was
    // saved, box for box.
    void DesignOnScreen(const std::string& action, const std::string& where, Figures& fig) {
        const Texts now = TextsOf(Snapshot());
        if (action == "Form4.mnuNew.click") {
            ++fig.news;
            for (const auto& [id, text] : now) {
                ASSERT_TRUE(id.starts_with("Form4.") && text.isEmpty())
                    << id << " holds \"" << text.toStdString() << "\" after New at " << where;
            }
            return;
        }
        ++fig.opens;
        for (const auto& [id, text] : saved_) {
            const auto it = now.find(id);
            ASSERT_TRUE(it != now.end()) << id << " saved but not opened at " << where;
            ASSERT_EQ(it->second, text) << id << " saved and opened at " << where;
        }
        for (const auto& [id, text] : now) {
            ASSERT_TRUE(saved_.count(id)) << id << " opened but never saved at " << where;
        }
    }

    // One user action; returns its name.
    std::string Act(Rng& rng, Figures& fig, Watchdog& dog) {
        events_ = 1;
        struct Visible {
            const WalkWindow* window;
            WindowControls controls;
        };
        std::vector<Visible> visible;
        std::vector<NamedTimer> timers;
        for (const WalkWindow& w : Windows()) {
            if (!w.form().isLoaded()) continue;
            WindowControls c = w.controls();
            for (const NamedTimer& t : c.timers)
                if (t.timer->isEnabled()) timers.push_back(t);
            if (w.form().isVisible()) visible.push_back({&w, std::move(c)});
        }
        // A running timer ticks many times between two things the user does.
        if (!timers.empty() && Chance(rng, 0.6)) {
            const NamedTimer& t = Pick(rng, timers);
            const std::string action = Begin(dog, t.id + ".tick", fig.ticks);
            RunGuarded(t.tick);
            return action;
        }
        for (;;) {
            // Mostly the hobbyist works in the window that came up last.
            const Visible* v = &Pick(rng, visible);
            for (const Visible& candidate : visible)
                if (candidate.window->name == front_ && Chance(rng, 0.7)) v = &candidate;
            std::vector<NamedBox> boxes;
            std::vector<NamedClickable> clickables;
            for (const NamedBox& b : v->controls.boxes)
                if (b.box->isVisible() && b.box->isEnabled()) boxes.push_back(b);
            for (const NamedClickable& c : v->controls.clickables)
                if (c.widget->isVisible() && c.widget->isEnabled()) clickables.push_back(c);

            // A new window's empty fields are what the hobbyist fills in first.
            std::vector<NamedBox> empty;
            for (const NamedBox& b : boxes)
                if (b.box->text().isEmpty()) empty.push_back(b);
            const bool fillIn = !empty.empty() && Chance(rng, 0.3);
            const int roll = Uniform(rng, 0, 99);
            if (fillIn || (roll < 40 && !boxes.empty())) {
                const NamedBox& b = Pick(rng, fillIn ? empty : boxes);
                const std::string action = Begin(dog, b.id + ".edit", fig.edits);
                events_ = fillIn ? FillIn(rng, b.box) : Edit(rng, b.box);
                return action;
            }
            if (roll < 52 && !boxes.empty()) {
                const NamedBox& b = Pick(rng, boxes);
                const std::string action = Begin(dog, b.id + ".click", fig.boxClicks);
                Click(b.box);
                return action;
            }
            if (roll < 96 && !clickables.empty()) {
                const NamedClickable& c = Pick(rng, clickables);
                const std::string action = c.id + ".click";
                // Leaving the program is rare, so that sessions get long;
                // so is giving up the windows for a new or the saved design.
                if (EndsProgram(action) && !Chance(rng, 0.1)) continue;
                if ((action == "Form4.mnuNew.click" || action == "Form4.mnuOpen.click") &&
                    !Chance(rng, 0.25))
                    continue;
                Begin(dog, action, fig.clicks);
                if (c.action) {
                    c.action->trigger();
                } else {
                    Click(c.widget);
                }
                return action;
            }
            if (roll >= 96 && v->window->hasTitleBar) {
                const std::string action = v->window->name + ".close";
                if (EndsProgram(action) && !Chance(rng, 0.1)) continue;
                Begin(dog, action, fig.closes);
                v->window->form().window()->close();
                return action;
            }
        }
    }

    // The window that came up last is in front; when it goes, the main window is.
    void TrackFront(const std::set<std::string>& visibleBefore,
                    const std::set<std::string>& visibleNow) {
        std::string front;
        for (const WalkWindow& w : Windows()) {
            if (!visibleNow.count(w.name)) continue;
            if (w.name == front_) front = front_;
            if (!visibleBefore.count(w.name) && w.name != "Form4") {
                front_ = w.name;
                return;
            }
        }
        front_ = front.empty() ? "Form4" : front;
    }

    static std::set<std::string> VisibleWindows() {
        std::set<std::string> names;
        for (const WalkWindow& w : Windows())
            if (w.form().isLoaded() && w.form().isVisible()) names.insert(w.name);
        return names;
    }

    static std::string Begin(Watchdog& dog, std::string action, unsigned long& counter) {
        dog.starting(action);
        ++counter;
        return action;
    }

    // A sensible value typed into an empty box; returns the key presses.
    static int FillIn(Rng& rng, TextBox* box) {
        const QString value = PlausibleValue(rng);
        box->setFocus(Qt::MouseFocusReason);
        TypeText(box, value);
        return static_cast<int>(value.size());
    }

    // Typing, replacing, deleting or pasting in one box.
    // Returns how many input events that took: each may raise the box's
    // change handler.
    static int Edit(Rng& rng, TextBox* box) {
        box->setFocus(Qt::MouseFocusReason);
        const QString text = RandomText(rng);
        // Often the hobbyist types a sensible value over the old one, the
        // more so when the old one is not a plain number.
        static const QRegularExpression plain(u"^[0-9]+(\\.[0-9]+)?$"_s);
        if (Chance(rng, plain.match(box->text()).hasMatch() ? 0.25 : 0.6)) {
            const QString value = PlausibleValue(rng);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            TypeText(box, value);
            return 1 + static_cast<int>(value.size());
        }
        switch (Uniform(rng, 0, 5)) {
            case 0:  // add at the end
                QTest::keyClick(box, Qt::Key_End);
                TypeText(box, text);
                return 1 + static_cast<int>(text.size());
            case 1:  // replace everything
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                TypeText(box, text);
                return 1 + static_cast<int>(text.size());
            case 2:  // empty the box
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Delete);
                return 2;
            case 3: {  // a few backspaces
                QTest::keyClick(box, Qt::Key_End);
                const int count = Uniform(rng, 1, 3);
                for (int i = 0; i < count; ++i) QTest::keyClick(box, Qt::Key_Backspace);
                return 1 + count;
            }
            case 4: {  // type somewhere in the middle
                QTest::keyClick(box, Qt::Key_Home);
                const int moves = Uniform(rng, 0, 4);
                for (int i = 0; i < moves; ++i) QTest::keyClick(box, Qt::Key_Right);
                TypeText(box, text);
                return 1 + moves + static_cast<int>(text.size());
            }
            default: {  // paste, over everything or at the caret
                QString pasted = text;
                if (Chance(rng, 0.3))
                    pasted += (Chance(rng, 0.5) ? u"\n"_s : u"\t"_s) + RandomText(rng);
                QApplication::clipboard()->setText(pasted);
                if (Chance(rng, 0.5)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                return 2;
            }
        }
    }

    // Runs one walk; any broken rule fails the test with the step and seed.
    void Walk(unsigned long seed, unsigned long count, Figures& fig) {
        Rng rng(seed);
        Watchdog dog(std::chrono::seconds(60), seed);
        StartSession();
        front_ = "Form5";
        for (unsigned long step = 1; step <= count; ++step) {
            const auto before = Snapshot();
            const auto carriedBefore = CarriedValues();
            const size_t faultsBefore = recorder.faults.size();
            const int endsBefore = ends;
            const std::set<std::string> visibleBefore = VisibleWindows();
            const unsigned long askedBefore = dialogs.asked, problemsBefore = dialogs.problems;

            const std::string action = Act(rng, fig, dog);
            // Windows closed by their title bar go now, as the event loop
            // would delete them; timers tick only as the walk's own actions.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The event loop then brings every carried number up to date.
            if (CarriedRefreshPending()) RefreshCarriedValues();
            ++fig.actions;
            fig.actionsSeen.insert(action);

            std::ostringstream where;
            where << "seed " << seed << ", step " << step << ", action " << action;
            for (size_t i = faultsBefore; i < recorder.faults.size(); ++i) {
                const FaultKind kind = recorder.faults[i];
                ASSERT_TRUE(kind >= FaultKind::DivisionByZero && kind <= FaultKind::InvalidArgument)
                    << where.str();
                ASSERT_FALSE(FaultName(kind).empty()) << where.str();
                ASSERT_TRUE(MayFault(action))
                    << "unexpected fault " << FaultName(kind) << " at " << where.str();
                ++fig.faults[kind];
            }
            // One fault at most for each input event: its handlers stop at the first.
            ASSERT_LE(recorder.faults.size(), faultsBefore + static_cast<size_t>(events_))
                << "more faults than input events at " << where.str();
            const bool faulted = recorder.faults.size() > faultsBefore;
            // Typing shows its faults beside the box, never one box per key.
            ASSERT_FALSE(faulted && action.ends_with(".edit"))
                << "typing reported a fault by the error box at " << where.str();

            // The question about unsaved changes: 取消 keeps everything as it was.
            const bool asked = dialogs.asked != askedBefore;
            const bool cancelled = asked && dialogs.last == DesignDialogs::Answer::Cancel;
            if (asked) ++fig.questions;
            if (asked && dialogs.last == DesignDialogs::Answer::Save) saved_ = dialogs.savedAtQuestion;
            ASSERT_EQ(dialogs.problems, problemsBefore + (action == "Form4.mnuOpen.click" && !cancelled &&
                                                          !haveSaved_ && !asked))
                << "a design file box at " << where.str();
            if (action == "Form4.mnuSave.click" || action == "Form4.mnuSaveAs.click" ||
                (asked && dialogs.last == DesignDialogs::Answer::Save)) {
                if (!asked) saved_ = TextsOf(Snapshot());
                haveSaved_ = true;
                ++fig.saves;
            }

            if (ends != endsBefore) {
                ASSERT_TRUE(EndsProgram(action)) << "the program ended at " << where.str();
                ++fig.ends;
                ++fig.sessions;
                StartSession();
                front_ = "Form5";
                continue;
            }
            ASSERT_FALSE(EndsProgram(action) && !cancelled) << "the program went on at " << where.str();

            const bool replaced = !cancelled && (action == "Form4.mnuNew.click" ||
                                                 (action == "Form4.mnuOpen.click" && haveSaved_));
            if (replaced) {
                DesignOnScreen(action, where.str(), fig);
                if (HasFailure()) return;
            }

            const std::string typedInto = action.size() > 5 && action.ends_with(".edit")
                                              ? action.substr(0, action.size() - 5)
                                              : "";
            const std::set<BoxId>& written = BoxesWrittenBy(action);
            const std::string closedWindow =
                action.ends_with(".close") ? action.substr(0, action.size() - 6) : "";
            for (const auto& [id, state] : before) {
                if (replaced) break;
                if (!state.box) {
                    ASSERT_EQ(id.substr(0, id.find('.')), closedWindow)
                        << id << " vanished (text \"" << state.text.toStdString() << "\") at "
                        << where.str();
                    continue;
                }
                if (state.box->sourceText() == state.text) continue;
                if (ConvertedLength(action, state)) continue;
                // A fault takes back everything the action's handlers did.
                if (!faulted && (id == typedInto || written.count(id))) continue;
                // A box that follows another window changes with it (checked below).
                if (Follows(id)) continue;
                ADD_FAILURE() << id << " changed from \"" << state.text.toStdString() << "\" to \""
                              << state.box->sourceText().toStdString() << "\" at " << where.str()
                              << (faulted ? " (the action faulted)" : "");
                return;
            }
            // ... and the values the windows carry from click to click.
            if (faulted) {
                ASSERT_TRUE(CarriedValues() == carriedBefore)
                    << "a window's carried values changed although the action faulted at "
                    << where.str();
            }
            // No carried box disagrees with its source.
            const std::string stale = StaleCarriedBox();
            ASSERT_EQ(stale, "") << "at " << where.str();
            const auto typed = before.find(typedInto);
            const bool typedTextChanged = typed != before.end() && typed->second.box &&
                                          typed->second.box->sourceText() != typed->second.text;
            CheckFaultMarks(action, where.str(), typedTextChanged, fig);
            if (HasFailure()) return;

            for (const WalkWindow& w : Windows())
                if (w.form().isLoaded()) fig.windowsLoaded.insert(w.name);
            const std::set<std::string> visibleNow = VisibleWindows();
            ASSERT_FALSE(visibleNow.empty()) << "no window left on screen at " << where.str();
            TrackFront(visibleBefore, visibleNow);
        }
    }

    // A switch of unit puts a length box's text in the other unit, and the
    // calculation reads the same length from it (to the 12 digits a length
    // typed in inches keeps).
    static bool ConvertedLength(const std::string& action, const BoxState& state) {
        const bool toInches = action == "Form4.mnuInches.click";
        if (!toInches && action != "Form4.mnuCentimetres.click") return false;
        const LengthKind& kind = state.box->lengthKind();
        if (kind.power == 0) return false;
        const QString now = state.box->sourceText();
        if (now != (toInches ? MetricToInchesText(state.text, kind) : InchesToMetricText(state.text, kind))) {
            return false;
        }
        const QString before = toInches ? state.text : InchesToMetricText(state.text, kind);
        const QString after = toInches ? InchesToMetricText(now, kind) : now;
        const auto read = [&kind](const QString& text) -> std::optional<double> {
            try {
                const std::string utf8 = text.toStdString();
                return kind.reading == LengthReading::Whole ? ToNumberStrict(utf8) : ReadNumber(utf8);
            } catch (const CalcFault&) {
                return std::nullopt;
            }
        };
        const std::optional<double> a = read(before), b = read(after);
        if (!a || !b) return before == after;
        // Below the smallest normal double a length keeps fewer digits than
        // twelve; no length that short is any length at all.
        return std::abs(*a - *b) <= 1e-11 * std::abs(*a) + std::numeric_limits<double>::min();
    }

    // The window a carried box is in, while it is loaded, and the box.
    static TextBox* CarriedBox(const CarriedLink& link, Form** form) {
        *form = nullptr;
        if (link.window == QLatin1String("TuningWindow") && Forms::exists<TuningWindow>()) {
            *form = &Forms::get<TuningWindow>();
        } else if (link.window == QLatin1String("OperationWindow") && Forms::exists<OperationWindow>()) {
            *form = &Forms::get<OperationWindow>();
        }
        if (!*form || !(*form)->isLoaded()) return nullptr;
        return (*form)->loadedWindow()->findChild<TextBox*>(link.box);
    }
    static bool Follows(const std::string& id) {
        for (const CarriedLink& link : AllCarriedLinks()) {
            if ((link.window + u'.' + link.box).toStdString() != id) continue;
            Form* form = nullptr;
            if (!CarriedBox(link, &form)) return false;
            const auto following = link.window == QLatin1String("TuningWindow")
                                        ? static_cast<TuningWindow*>(form)->following()
                                        : static_cast<OperationWindow*>(form)->following();
            return following.count(link.box) != 0;
        }
        return false;
    }
    // The first carried box that follows its source but does not hold what
    // the source reads now; the user's empty box that still has the
    // keyboard waits for it to leave.
    static std::string StaleCarriedBox() {
        for (const CarriedLink& link : AllCarriedLinks()) {
            Form* form = nullptr;
            TextBox* box = CarriedBox(link, &form);
            const std::string id = (link.window + u'.' + link.box).toStdString();
            if (!box || !Follows(id)) continue;
            if (box->hasFocus() && box->text().isEmpty()) continue;
            const auto value = ResolveCarriedLink(link);
            const QString wanted = value ? value->text : QString();
            if (box->text() != wanted) {
                return id + " holds \"" + box->text().toStdString() + "\" but its source reads \"" +
                       wanted.toStdString() + "\"";
            }
        }
        return {};
    }

    // Only typing that computes marks a box. Typing that has just marked
    // it leaves results that end in empty ones: those worked out before the
    // fault, then those emptied. (Later the user may type into them.)
    static void CheckFaultMarks(const std::string& action, const std::string& where,
                                bool typedTextChanged, Figures& fig) {
        const auto now = Snapshot();
        for (const auto& [id, state] : now) {
            if (!state.box || !state.box->faultMark()) continue;
            const std::vector<BoxId>& results = ResultsOfTyping(id + ".edit");
            ASSERT_FALSE(results.empty()) << id << " is marked at " << where;
            if (action != id + ".edit" || !typedTextChanged) continue;
            ++fig.marks;
            bool emptied = false;
            for (const BoxId& result : results) {
                const auto it = now.find(result);
                ASSERT_TRUE(it != now.end() && it->second.box) << result << " at " << where;
                const bool empty = it->second.box->text().isEmpty();
                ASSERT_FALSE(emptied && !empty)
                    << result << " stands after an emptied result beside the marked " << id
                    << " at " << where;
                emptied = emptied || empty;
            }
            ASSERT_TRUE(emptied) << "no result emptied beside the marked " << id << " at " << where;
        }
    }

    SilentLinkOpener links;
    WalkDialogs dialogs;
    QTemporaryDir folder;
    // The boxes' texts as the design file holds them.
    Texts saved_;
    bool haveSaved_ = false;
    // The input events of the last action.
    int events_ = 1;
    std::string front_ = "Form5";
};

unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Every action a user could take in the windows, for the coverage line.
std::set<std::string> AllActions() {
    std::set<std::string> all;
    Forms::reset();
    for (const WalkWindow& w : Windows()) {
        const WindowControls c = w.controls();
        for (const NamedBox& b : c.boxes) {
            if (b.working) continue;
            all.insert(b.id + ".edit");
            all.insert(b.id + ".click");
        }
        for (const NamedClickable& k : c.clickables) all.insert(k.id + ".click");
        for (const NamedTimer& t : c.timers) all.insert(t.id + ".tick");
        if (w.hasTitleBar) all.insert(w.name + ".close");
    }
    Forms::reset();
    return all;
}

void Print(unsigned long seed, const Figures& fig, const std::set<std::string>& all) {
    std::ostringstream out;
    out << "random walk seed " << seed << ": " << fig.actions << " actions (" << fig.edits
        << " edits, " << fig.boxClicks << " clicks into boxes, " << fig.clicks
        << " clicks on buttons/options/labels, " << fig.ticks << " timer ticks, " << fig.closes
        << " title-bar closes), " << fig.sessions << " sessions, " << fig.ends << " program ends\n";
    out << "  faults:";
    unsigned long total = 0;
    for (const auto& [kind, n] : fig.faults) {
        out << ' ' << FaultName(kind) << ' ' << n;
        total += n;
    }
    out << " (" << total << " in all); typing marked its box " << fig.marks << " times\n";
    out << "  design file: " << fig.saves << " saves, " << fig.opens << " opened back, " << fig.news
        << " news, " << fig.questions << " questions about unsaved changes\n";
    out << "  windows loaded: " << fig.windowsLoaded.size() << " of " << Windows().size()
        << "; kinds of action taken: " << fig.actionsSeen.size() << " of " << all.size() << '\n';
    std::string missing;
    for (const std::string& a : all)
        if (!fig.actionsSeen.count(a)) missing += " " + a;
    if (!missing.empty()) out << "  never taken:" << missing << '\n';
    std::cout << out.str() << std::flush;
}

TEST_P(RandomWalk, LosesNoTextAndReportsEveryFault) {
    const unsigned long seed = GetParam();
    const unsigned long count = EnvNumber("VANTRELO_WALK_ACTIONS", 20000);
    const std::set<std::string> all = AllActions();
    Figures fig;
    Walk(seed, count, fig);
    InstallTranslations(Language::Chinese);  // the language the other tests pin
    Print(seed, fig, all);
    EXPECT_EQ(fig.windowsLoaded.size(), Windows().size()) << "the walk did not reach every window";
}

std::vector<unsigned long> Seeds() {
    if (const unsigned long seed = EnvNumber("VANTRELO_WALK_SEED", 0)) return {seed};
    return {1, 2, 3};
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, ::testing::ValuesIn(Seeds()));

}  // namespace
}  // namespace vantrelo::walk
