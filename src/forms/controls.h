#pragma once

// The controls the windows are made of. Each one raises its events through
// RunGuarded, and code reaches another control's handler only through our
// own calls, never through Qt signals, so nested handlers run synchronously
// and a calculation fault unwinds to the guard of the user's event.

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QMenu;
class QSvgRenderer;

namespace vantrelo {

using Handler = std::function<void()>;

// A text box. Its change handler runs for typed and assigned text alike,
// never for an assignment of the text it already holds, and never for the
// initial text it gets while its window loads.
class TextBox : public QLineEdit {
public:
    TextBox(QWidget* parent, const QRect& geometry, const QString& initialText = {});

    // Assigns the text; if it changed, runs the change handler at once.
    void setText(const QString& text);
    std::string textUtf8() const { return text().toStdString(); }
    void setText(const std::string& text) { setText(QString::fromStdString(text)); }

    void onChange(Handler handler) { change_ = std::move(handler); }
    // Raised by a mouse click inside the box; keyboard focus raises none.
    void onClick(Handler handler) { click_ = std::move(handler); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Handler change_;
    Handler click_;
};

class CommandButton : public QPushButton {
public:
    CommandButton(QWidget* parent, const QRect& geometry, const QString& caption);
    void onClick(Handler handler) { click_ = std::move(handler); }

private:
    Handler click_;
};

// Option buttons that share one handler, which receives the index of the
// button chosen. The group may start with no button chosen.
class OptionGroup {
public:
    void add(int index, QRadioButton* button);
    void onClick(std::function<void(int)> handler) { click_ = std::move(handler); }
    QRadioButton* button(int index) const;
    // The index of the chosen button, or -1.
    int selected() const;

private:
    std::vector<std::pair<int, QRadioButton*>> buttons_;
    std::function<void(int)> click_;
};

// A menu entry with its shortcut; choosing it runs the handler as a click.
QAction* AddMenuAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                       Handler handler);

// The keyboard focus moves through these widgets in this order.
void SetTabOrder(std::initializer_list<QWidget*> order);

QRadioButton* MakeOption(QWidget* parent, const QRect& geometry, const QString& caption);
QLabel* MakeLabel(QWidget* parent, const QRect& geometry, const QString& caption);
QGroupBox* MakeFrame(QWidget* parent, const QRect& geometry, const QString& caption);

// A label that reacts to a mouse click.
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget* parent, const QRect& geometry, const QString& caption);
    void onClick(Handler handler) { click_ = std::move(handler); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handler click_;
};

// A picture from the resources, stretched to the control or at its natural
// size from the control's top-left corner.
class Image : public QWidget {
public:
    enum class Fit { Stretch, Natural };
    Image(QWidget* parent, const QRect& geometry, const QString& resource, Fit fit);
    ~Image() override;
    QString resource() const { return resource_; }
    bool isValidPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    Fit fit_;
    std::unique_ptr<QSvgRenderer> renderer_;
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
    void onTick(Handler handler) { tick_ = std::move(handler); }

private:
    QTimer timer_;
    Handler tick_;
};

}  // namespace vantrelo
