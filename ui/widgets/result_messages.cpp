/*
 * Keeps one block for each caption and shows, side by side, the blocks whose result has a message.
 * mirror() picks the blocks and readies their hint formulas, ColumnWidths() shares out the room,
 * and place() then writes and stacks message, lead and formula in each column. The order matters:
 * place() uses the formula that mirror() has made. Text heights come from textHeight(), which
 * keeps them for the next call.
 */
#include "ui/widgets/result_messages.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <utility>

#include "engine/tex/formula_speech.h"
#include "ui/look/control_names.h"
#include "ui/look/look.h"
#include "ui/formulas/formula_view.h"
#include "ui/formulas/type_sizes.h"

namespace drill {

namespace {

constexpr TTextLook kMessageLook{11, false, kWhite};
constexpr int kColumnGap = 16;
constexpr int kLeadGap = 2;
constexpr int kFormulaGap = 4;

QLabel* MakeMessageLabel(QWidget* parent, const QString& name) {
    QLabel* label = MakeLabel(parent, name, {}, kMessageLook, {});
    // As typed: an example such as "2,5·10^-8" is to be read, and typed, character for character.
    label->setTextFormat(Qt::PlainText);
    // textHeight() measures with word wrap too, so the height set in place() fits what the label
    // draws.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The widths of `count` columns in `room`: equal, except that a column keeps the width of
// its formula, which cannot wrap, and the others share what is left.
std::vector<int> ColumnWidths(const std::vector<int>& formulaWidths, int room) {
    // In 600 pixels, formula widths 0, 400, 0 leave 568 after two gaps, a share of 189. The 400 is
    // fixed, 168 remains, and the others get 84 each.
    const int count = static_cast<int>(formulaWidths.size());
    std::vector<int> widths(formulaWidths.size(), 0);
    std::vector<bool> fixed(formulaWidths.size(), false);
    int free = room - kColumnGap * (count - 1);
    int sharing = count;
    // Each round fixes at least one column or ends: at most `count` rounds.
    for (bool changed = true; changed && sharing > 0;) {
        changed = false;
        for (std::size_t k = 0; k < formulaWidths.size(); ++k) {
            // A fixed column lowers the share, so one passed over earlier may now be too wide,
            // hence the rounds. Testing `fixed` first also avoids dividing by zero once the last
            // column is fixed.
            if (fixed[k] || formulaWidths[k] <= free / sharing) continue;
            fixed[k] = true;
            widths[k] = formulaWidths[k];
            free -= formulaWidths[k];
            --sharing;
            changed = true;
        }
    }
    for (std::size_t k = 0; k < widths.size(); ++k)
        if (!fixed[k]) widths[k] = std::max(0, free / std::max(1, sharing));
    return widths;
}

}  // namespace

QString SpokenResultHint(const std::string& tex) {
    // When SpeakTex gives no words, the lead is said alone.
    return QString(kSpokenHintFormulaLead) + QLatin1Char(' ') +
           QString::fromStdString(SpeakTex(tex).value_or(""));
}

TResultMessages::TResultMessages(std::vector<QString> captions, QRect room, QWidget* window)
    : QWidget(window), Captions(std::move(captions)) {
    setObjectName(QStringLiteral("resultMessages"));
    setGeometry(room);
    // Blocks and Captions run in step: place() uses one index for both.
    for (std::size_t i = 0; i < Captions.size(); ++i) {
        TBlock block;
        block.Message = MakeMessageLabel(this, IndexedName("resultMessage", i + 1));
        block.Lead = MakeMessageLabel(this, IndexedName("hintLead", i + 1));
        block.Lead->setText(Typeset(QString(kHintFormulaLead)));
        block.Lead->setAccessibleName(QString(kSpokenHintFormulaLead));
        Blocks.push_back(block);
    }
    hide();
}

int TResultMessages::textHeight(const QLabel& label, const QString& text, int width) {
    // The font is not in the key because the message and lead labels share one look. A label with
    // another font would need it added.
    const QString key = QString::number(width) + QLatin1Char(' ') + text;
    auto measured = Heights.find(key);
    if (measured == Heights.end()) {
        const QRect room(0, 0, width, height());
        measured = Heights.insert(
            key, QFontMetrics(label.font()).boundingRect(room, Qt::TextWordWrap, text).height());
    }
    return *measured;
}

void TResultMessages::mirror(const std::vector<TTypedResult>& typed, bool fieldsShown) {
    std::vector<std::size_t> shown;
    std::vector<int> formulaWidths;
    for (std::size_t i = 0; i < Blocks.size(); ++i) {
        TBlock& block = Blocks[i];
        // A result past the end of `typed` counts as having no message, so its block is hidden.
        const bool has = fieldsShown && i < typed.size() && !typed[i].Message.empty();
        const std::string tex = has ? typed[i].HintTex : std::string();
        // A formula is kept while hidden and made again only for different TeX, so an unchanged
        // hint costs nothing.
        if (!tex.empty() && (!block.Formula || block.Formula->tex() != tex)) {
            delete block.Formula;
            block.Formula = new TFormulaView(tex, kFormulaTypeSize, this);
            block.Formula->setObjectName(IndexedName("hintFormula", i + 1));
        }
        block.Message->setVisible(has);
        block.Lead->setVisible(!tex.empty());
        if (block.Formula) block.Formula->setVisible(!tex.empty());
        if (!has) continue;
        shown.push_back(i);
        // Zero stands for no formula: such a column simply takes its share.
        formulaWidths.push_back(tex.empty() ? 0 : block.Formula->sizeHint().width());
    }
    setVisible(!shown.empty());
    const std::vector<int> widths = ColumnWidths(formulaWidths, width());
    int left = 0;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Widths 84, 400, 84 put the columns at 0, 100 and 516.
        place(shown[k], typed[shown[k]], QRect(left, 0, widths[k], height()));
        left += widths[k] + kColumnGap;
    }
}

void TResultMessages::place(std::size_t i, const TTypedResult& typed, QRect column) {
    TBlock& block = Blocks[i];
    // Dimmed, as the field's mark, once the field no longer holds what it speaks of.
    const bool outOfDate = typed.ChangedSinceCheck();
    // The same typeset text is measured and shown; the spoken name below is left without
    // typesetting.
    const QString text = Typeset(Captions[i] + QStringLiteral(": ") + Text(typed.Message));
    block.Message->setText(text);
    block.Message->setAccessibleName(Captions[i] + QStringLiteral(": ") +
                                     Text(typed.SpokenMessage));
    PaintLabel(*block.Message, kMessageLook.Colour, std::nullopt, outOfDate);
    const int textBottom = column.top() + textHeight(*block.Message, text, column.width());
    block.Message->setGeometry(column.left(), column.top(), column.width(),
                               textBottom - column.top());
    // mirror() has already hidden the lead and formula of a block without a hint.
    if (typed.HintTex.empty()) return;
    PaintLabel(*block.Lead, kMessageLook.Colour, std::nullopt, outOfDate);
    const int leadTop = textBottom + kLeadGap;
    const int leadHeight = textHeight(*block.Lead, block.Lead->text(), column.width());
    block.Lead->setGeometry(column.left(), leadTop, column.width(), leadHeight);
    block.Formula->resize(block.Formula->sizeHint());
    // With a message 28 high and a lead 14 high, the lead starts at 30 and the formula at 48.
    block.Formula->move(column.left(), leadTop + leadHeight + kFormulaGap);
}

}  // namespace drill
