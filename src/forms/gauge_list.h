#pragma once

// A list of wire and tube sizes beside a diameter box: AWG, SWG, metric wire
// and copper tube. Choosing one puts its diameter into the box, in the unit
// in use, as if the user had typed it; the list then shows its heading
// again, so that the same size can be chosen twice.

#include <QComboBox>

namespace vantrelo {

class TextBox;

class GaugeList : public QComboBox {
public:
    // `tubes`: the copper tube sizes too (a primary's conductor).
    GaugeList(QWidget* parent, TextBox* box, bool tubes);
    // The heading and the groups' names in the language in use.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fill();
    void choose(int index);

    TextBox* box_;
    bool tubes_;
};

// The text of a diameter given in cm, as a length box shows it in the unit
// in use: 4 significant digits ("0.0511" cm, "0.02013" in).
QString DiameterText(double diameterCm);

}  // namespace vantrelo
