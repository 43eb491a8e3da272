#include "platform/ui/dialogs/FontDialog_p.h"

#include "platform/gfx/Font.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>

#include <cstdlib>
#include <utility>

namespace {

// The sixteen colours of the system font dialog's list, in its order.
const std::pair<TColor, const char *> kColors[] = {
    {clBlack, "黑色"},    {clMaroon, "褐红色"}, {clGreen, "绿色"},   {clOlive, "橄榄色"},
    {clNavy, "藏青色"},   {clPurple, "紫色"},   {clTeal, "蓝绿色"},  {clGray, "灰色"},
    {clSilver, "银色"},   {clRed, "红色"},      {clLime, "酸橙色"},  {clYellow, "黄色"},
    {clBlue, "蓝色"},     {clFuchsia, "紫红色"}, {clAqua, "水绿色"}, {clWhite, "白色"},
};

QIcon Swatch(TColor color)
{
    QPixmap swatch(16, 12);
    swatch.fill(ToQColor(color));
    return QIcon(swatch);
}

// The group holding the strike-out and underline boxes, where the system dialog has its colours.
QWidget *EffectsGroup(QFontDialog *dialog)
{
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
        if (auto *group = qobject_cast<QGroupBox *>(box->parentWidget()); group && group->layout()) return group;
    return nullptr;
}

// The sample text, the one line edit the dialog keeps in a group.
QLineEdit *Sample(QFontDialog *dialog)
{
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        if (qobject_cast<QGroupBox *>(edit->parentWidget())) return edit;
    return nullptr;
}

// The dialog's list of the family's styles.
QListView *StyleList(QFontDialog *dialog, const QStringList &styles)
{
    for (QListView *list : dialog->findChildren<QListView *>()) {
        QAbstractItemModel *model = list->model();
        if (!model || model->rowCount() != styles.size()) continue;
        bool same = true;
        for (int row = 0; row < styles.size() && same; ++row)
            same = model->index(row, 0).data().toString() == styles[row];
        if (same) return list;
    }
    return nullptr;
}

// Qt picks the style by its name and can land on "Oblique" for regular text (a family whose
// upright style is called "Book"), so OK without a change would make the text italic. Select the
// upright or slanted style of the font's weight instead, the plainest one when several fit.
void SelectStyleOf(QFontDialog *dialog, const QFont &font)
{
    const QString family = dialog->currentFont().family();
    const QStringList styles = QFontDatabase::styles(family);
    QListView *list = StyleList(dialog, styles);
    if (!list) return;
    const int wanted = font.bold() ? QFont::Bold : QFont::Normal;
    int best = -1, bestDistance = 0;
    for (int row = 0; row < styles.size(); ++row) {
        const QString &style = styles[row];
        if (QFontDatabase::italic(family, style) != font.italic()) continue;
        if ((QFontDatabase::weight(family, style) >= QFont::DemiBold) != font.bold()) continue;
        // Closest weight first, then the shortest name ("Book" before "Condensed Book").
        const int distance = std::abs(QFontDatabase::weight(family, style) - wanted) * 100 + int(style.size());
        if (best < 0 || distance < bestDistance) {
            best = row;
            bestDistance = distance;
        }
    }
    if (best >= 0) list->setCurrentIndex(list->model()->index(best, 0));
}

void ShowSampleIn(QLineEdit *sample, const QVariant &color)
{
    if (!sample) return;
    QPalette pal = sample->palette();
    pal.setColor(QPalette::Text, ToQColor(static_cast<TColor>(color.toLongLong())));
    sample->setPalette(pal);
}

}  // namespace

FontDialog::FontDialog(const FontChoice &font, QWidget *parent) : QFontDialog(parent), FInitial(font)
{
    setOption(QFontDialog::DontUseNativeDialog);
    QFont initial(ResolveFontFamily(font.Name), font.Size);
    initial.setBold(font.Bold);
    initial.setItalic(font.Italic);
    initial.setUnderline(font.Underline);
    initial.setStrikeOut(font.StrikeOut);
    setCurrentFont(initial);
    SelectStyleOf(this, initial);

    QWidget *effects = EffectsGroup(this);
    FColors = new QComboBox(effects ? effects : this);
    const TColor preset = ColorToRGB(font.Color);
    int presetIndex = -1;
    for (const auto &[color, name] : kColors) {
        if (color == preset) presetIndex = FColors->count();
        FColors->addItem(Swatch(color), QString::fromUtf8(name), QVariant::fromValue(static_cast<qint64>(color)));
    }
    if (presetIndex < 0) {
        // A colour outside the list stays choosable as it was.
        presetIndex = FColors->count();
        FColors->addItem(Swatch(preset), QStringLiteral("自定义"), QVariant::fromValue(static_cast<qint64>(preset)));
    }
    FColors->setCurrentIndex(presetIndex);
    QLineEdit *sample = Sample(this);
    ShowSampleIn(sample, FColors->currentData());
    connect(FColors, &QComboBox::currentIndexChanged, this, [this, sample] { ShowSampleIn(sample, FColors->currentData()); });
    if (effects) {
        effects->layout()->addWidget(new QLabel(QStringLiteral("颜色："), effects));
        effects->layout()->addWidget(FColors);
    } else {
        FColors->hide();  // a dialog laid out otherwise keeps the preset colour
    }
}

FontChoice FontDialog::Chosen() const
{
    const QFont chosen = currentFont();
    FontChoice font = FInitial;
    font.Name = chosen.family().toStdString();
    if (chosen.pointSize() > 0) font.Size = chosen.pointSize();
    font.Bold = chosen.bold();
    font.Italic = chosen.italic();
    font.Underline = chosen.underline();
    font.StrikeOut = chosen.strikeOut();
    font.Color = static_cast<TColor>(FColors->currentData().toLongLong());
    return font;
}
