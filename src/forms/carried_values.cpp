/*
 * Keeps the program-wide table of carried links, the title function, the list of attached windows
 * and a queued-refresh flag, each as a function-local static. Every ask goes through
 * ScheduleCarriedRefresh, which posts one zero-delay timer; the timer runs RefreshCarriedValues,
 * which calls each attached window's refresh round after round until none changes or kMostRounds
 * is reached. A CarriedBoxes joins the list in attach and leaves it in detach, which the
 * destructor calls. For each box it keeps whether the box follows its link and which source window
 * gave the text, and mark turns these into the box's carried note.
 */
#include "forms/carried_values.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "forms/controls.h"

namespace vantrelo {
namespace {

std::vector<CarriedLink>& Links() {
    static std::vector<CarriedLink> links;
    return links;
}

std::function<QString(const QString&)>& Titles() {
    static std::function<QString(const QString&)> titles;
    return titles;
}

// The windows whose carried boxes take part in refreshes, while they are loaded.
std::vector<CarriedBoxes*>& Attached() {
    static std::vector<CarriedBoxes*> attached;
    return attached;
}

bool& RefreshQueued() {
    static bool queued = false;
    return queued;
}

// A window that follows another which follows it back settles in two rounds;
// more than this means two sources that never agree, and the last round stands.
constexpr int kMostRounds = 6;

QString CarriedNote(const QString& window) {
    return QCoreApplication::translate("CarriedValues",
                                       "来自“%1”窗口，随它变化。在框里输入就改用你自己的数；清空就重新跟随。")
        .arg(WindowTitleOf(window));
}

}  // namespace

void SetCarriedLinks(std::vector<CarriedLink> links) {
    Links() = std::move(links);
}

const std::vector<CarriedLink>& AllCarriedLinks() {
    return Links();
}

// The pointer points into the table, so it stays valid only until SetCarriedLinks replaces the
// table; attached windows keep such pointers.
const CarriedLink* FindCarriedLink(const QString& window, const QString& box) {
    for (const CarriedLink& link : Links()) {
        if (link.window == window && link.box == box) return &link;
    }
    return nullptr;
}

std::optional<CarriedValue> ResolveCarriedLink(const CarriedLink& link) {
    for (const CarriedSource& source : link.sources) {
        // A source with no value or an empty text is passed over, so the next source in the list
        // can supply the value.
        if (std::optional<QString> text = source.read(); text && !text->isEmpty()) {
            return CarriedValue{*text, source.window};
        }
    }
    return std::nullopt;
}

void SetWindowTitles(std::function<QString(const QString&)> titles) {
    Titles() = std::move(titles);
}

QString WindowTitleOf(const QString& window) {
    // With no title function set, the window's own name is shown.
    return Titles() ? Titles()(window) : window;
}

void ScheduleCarriedRefresh() {
    // Nothing is posted while a refresh is already pending, while no window is attached (no box
    // could change), or without an application object to post to.
    if (RefreshQueued() || Attached().empty() || !QCoreApplication::instance()) return;
    RefreshQueued() = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        // The flag is checked again because a direct call to RefreshCarriedValues may already have
        // done the work and cleared it.
        if (RefreshQueued()) RefreshCarriedValues();
    });
}

bool CarriedRefreshPending() {
    return RefreshQueued();
}

void RefreshCarriedValues() {
    // Each box written below calls ScheduleCarriedRefresh again, which sets the flag and posts
    // another timer; clearing the flag at the end makes that timer do nothing.
    RefreshQueued() = false;
    for (int round = 0; round < kMostRounds; ++round) {
        bool changed = false;
        // A refresh may load or unload a window: go by a copy.
        const std::vector<CarriedBoxes*> windows = Attached();
        for (CarriedBoxes* window : windows) {
            const auto& now = Attached();
            // A window that an earlier window's refresh unloaded in this round is skipped, so a
            // detached CarriedBoxes is never called.
            if (std::find(now.begin(), now.end(), window) == now.end()) continue;
            // refresh is called before the ||, so it runs even when an earlier window already
            // changed.
            changed = window->refresh() || changed;
        }
        if (!changed) break;
    }
    // What the last round wrote asked for another refresh, which has nothing to do.
    RefreshQueued() = false;
}

CarriedBoxes::CarriedBoxes(QString window) : window_(std::move(window)) {}

CarriedBoxes::~CarriedBoxes() {
    detach();
}

void CarriedBoxes::attach(const std::vector<TextBox*>& boxes) {
    detach();
    for (TextBox* box : boxes) {
        if (const CarriedLink* link = FindCarriedLink(window_, box->objectName())) {
            // Each linked box starts out following, with no source yet; boxes that the table does
            // not link are not kept.
            boxes_.push_back({box, link, true, QString()});
        }
    }
    // A window with no linked boxes never joins the refresh list.
    if (boxes_.empty()) return;
    Attached().push_back(this);
    ScheduleCarriedRefresh();
}

void CarriedBoxes::detach() {
    boxes_.clear();
    auto& attached = Attached();
    // Removing a window that is not in the list does nothing, so calling detach twice (once
    // directly, once from the destructor) does no harm.
    attached.erase(std::remove(attached.begin(), attached.end(), this), attached.end());
}

CarriedBoxes::Box* CarriedBoxes::find(const TextBox* box) {
    for (Box& b : boxes_) {
        if (b.box == box) return &b;
    }
    return nullptr;
}

const CarriedBoxes::Box* CarriedBoxes::find(const TextBox* box) const {
    return const_cast<CarriedBoxes*>(this)->find(box);
}

void CarriedBoxes::typedInto(TextBox* box) {
    Box* b = find(box);
    if (!b) return;
    // Typed empty, the box follows again once the keyboard leaves it.
    b->follows = box->text().isEmpty();
    b->source.clear();
    mark(*b);
    if (b->follows) ScheduleCarriedRefresh();
}

bool CarriedBoxes::isLinked(const TextBox* box) const {
    return find(box) != nullptr;
}

bool CarriedBoxes::follows(const TextBox* box) const {
    const Box* b = find(box);
    return b && b->follows;
}

QString CarriedBoxes::sourceOf(const TextBox* box) const {
    const Box* b = find(box);
    return b && b->follows ? b->source : QString();
}

std::map<QString, QString> CarriedBoxes::following() const {
    std::map<QString, QString> names;
    for (const Box& b : boxes_) {
        if (b.follows) names[b.box->objectName()] = b.source;
    }
    return names;
}

void CarriedBoxes::restoreFollowing(const std::map<QString, QString>& names) {
    for (Box& b : boxes_) {
        // A box follows if it was saved as following or if it is empty, because an empty box holds
        // nothing of the user's; the saved source windows are not used, and the next refresh sets
        // them.
        b.follows = names.count(b.box->objectName()) != 0 || b.box->text().isEmpty();
        if (!b.follows) b.source.clear();
        mark(b);
    }
    ScheduleCarriedRefresh();
}

bool CarriedBoxes::refresh() {
    if (boxes_.empty()) return false;
    if (before_) before_();
    bool changed = false;
    // The window's change handler sees the setText calls below; filling_ lets it tell them apart
    // from typing.
    filling_ = true;
    for (Box& b : boxes_) {
        if (!b.follows) continue;
        const std::optional<CarriedValue> value = ResolveCarriedLink(*b.link);
        // The user emptied the box and is about to type a number of their own.
        const bool typing = b.box->hasFocus() && b.box->text().isEmpty();
        // While the user types into an emptied box, neither its text nor its source is touched,
        // but it is still marked.
        if (!typing) {
            // A following box whose link has no value at all is emptied.
            const QString text = value ? value->text : QString();
            if (b.box->text() != text) {
                b.box->setText(text);
                changed = true;
            }
            b.source = value ? value->window : QString();
        }
        mark(b);
    }
    filling_ = false;
    if (changed && changed_) changed_();
    return changed;
}

void CarriedBoxes::retranslate() {
    for (Box& b : boxes_) mark(b);
}

void CarriedBoxes::mark(Box& b) {
    // The note appears only on a following box that holds a non-empty text from a known source
    // window.
    const bool carried = b.follows && !b.source.isEmpty() && !b.box->text().isEmpty();
    b.box->setCarriedNote(carried ? CarriedNote(b.source) : QString());
}

}  // namespace vantrelo
