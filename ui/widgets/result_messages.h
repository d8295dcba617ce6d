#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "engine/answers/typed_result.h"

class QLabel;

namespace drill {

class TFormulaView;

// Before a typed result's hint formula, on a line of its own above it.
inline constexpr const char* kHintFormulaLead = "Nápověda – vztah po dosazení čísel:";
// The same lead said to a screen reader, the formula's words following it.
inline constexpr const char* kSpokenHintFormulaLead = "Nápověda, vztah po dosazení čísel:";

// A typed result's hint as a screen reader says it: the lead, then the formula in words.
QString SpokenResultHint(const std::string& tex);

// The room under a variant window's buttons, where every typed result that was not accepted
// says why: its caption and message, and from its second failure the step's formula with the
// numbers put in. The messages stand side by side in the order of their fields, each in a
// column of its own, so that none hides another. Plain text, exactly as the model writes it:
// an example there is what the learner types.
class TResultMessages : public QWidget {
public:
    // `captions`: each result's name, in the order of the fields.
    TResultMessages(std::vector<QString> captions, QRect room, QWidget* window);

    // Shows what `typed` says, or nothing while the fields are hidden.
    void mirror(const std::vector<TTypedResult>& typed, bool fieldsShown);

private:
    struct TBlock {
        QLabel* Message = nullptr;
        QLabel* Lead = nullptr;
        TFormulaView* Formula = nullptr;  // made when first needed, again when its TeX changes
    };

    // The height of `text` wrapped at `width`: a learner meets the same few messages again
    // and again, and each is measured once.
    int textHeight(const QLabel& label, const QString& text, int width);
    void place(std::size_t i, const TTypedResult& typed, QRect column);

    std::vector<QString> Captions;
    std::vector<TBlock> Blocks;
    QHash<QString, int> Heights;  // by width and text
};

}  // namespace drill
