// Drawton's pictures: the draw-poker table, its buttons, the HOLD marker, the key labels,
// the result captions and the payoff table of the statistics window.
#include "Kit.h"

#include <QLinearGradient>

namespace {

const QColor kCyan = art::vb(0x00FFFF00);  // the buttons' and the HOLD marker's mask colour
const char* const kSuffix[3] = {"", "_down", "_focus"};

// Where the window puts things on the table, in pixels inside the background.
constexpr int kCardW = 71, kCardH = 96, kCardLeft = 60, kCardStep = 80, kCardTop = 112;
const QRectF kDisplayBand(12, 44, 357, 32);   // behind the result caption (14 to 367, 46 to 74)
const QRectF kDigits(374, 45, 114, 30);       // behind the six score digits
const QRectF kBetDigit(442, 256, 24, 30);     // behind the bet digit

void recess(QPainter& p, const QRectF& r, qreal radius)
{
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(QColor(10, 20, 10));
    p.drawRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 1.5), radius, radius);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(QColor(6, 6, 6));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void drawTable(QPainter& p)
{
    const QRect felt = art::feltRect(511, 410, 19);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The rule of the game printed into the felt under the display.
    QFont kind = art::font(11, true);
    kind.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(kind);
    p.setPen(QColor(230, 210, 140, 150));
    p.drawText(QRectF(kDisplayBand.left(), 80, kDisplayBand.width(), 16), Qt::AlignCenter, "JACKS OR BETTER");

    recess(p, kDisplayBand, 5);
    recess(p, kDigits, 4);
    recess(p, kBetDigit, 3);

    // The five card places: sunk outlines with a faint suit in each.
    const QChar suits[5] = {QChar(0x2660), QChar(0x2665), QChar(0x2663), QChar(0x2666), QChar(0x2660)};
    for (int i = 0; i < 5; ++i) {
        const QRectF place(kCardLeft + i * kCardStep, kCardTop, kCardW, kCardH);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 30, 8, 70));
        p.drawPath(art::roundedPath(place.adjusted(-2, -2, 2, 2), 7));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawPath(art::roundedPath(place.adjusted(-1.5, -0.5, 2.5, 2.5), 7));
        p.setPen(QPen(QColor(235, 215, 140, 170), 1.5));
        p.drawPath(art::roundedPath(place.adjusted(-2, -2, 2, 2), 7));
        p.setPen(QColor(0, 40, 10, 80));
        p.setFont(art::font(34, false));
        p.drawText(place, Qt::AlignCenter, QString(suits[i]));
    }

    // "BET" over the bet digit, and a sunk tray for the buttons below the cards.
    p.setFont(art::font(10, true));
    p.setPen(QColor(230, 210, 140, 190));
    p.drawText(QRectF(kBetDigit.left() - 8, kBetDigit.top() - 15, kBetDigit.width() + 16, 13), Qt::AlignCenter, "BET");
    const QRectF tray(felt.left() + 8, 236, felt.width() - 16, felt.bottom() - 236 - 6);
    p.setPen(QPen(QColor(230, 200, 110, 110), 1));
    p.setBrush(QColor(0, 30, 8, 45));
    p.drawPath(art::roundedPath(tray, 10));
}

void addButton(const QString& name, int w, int h, const QString& label, QColor face)
{
    for (int s = 0; s < 3; ++s)
        art::add(name + kSuffix[s], [=] { return art::button(w, h, label, face, s, kCyan); });
}

void addArrowButton(const QString& name, bool up)
{
    const art::IconPainter arrow = [up](QPainter& p, QRect r) {
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = QRectF(r).center();
        const qreal hw = 5.0, hh = 3.5;
        const qreal dir = up ? 1 : -1;
        p.drawPolygon(QPolygonF({c + QPointF(-hw, dir * hh), c + QPointF(hw, dir * hh), c + QPointF(0, -dir * hh)}));
    };
    for (int s = 0; s < 3; ++s)
        art::add(name + kSuffix[s], [=] { return art::button(24, 22, arrow, QColor(200, 150, 30), s, kCyan); });
}

// The HOLD marker: a green rounded label in the mask colour's corners.
QImage holdMarker()
{
    QImage l = art::layer(33, 13);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 13);
    g.setColorAt(0, QColor(70, 210, 90));
    g.setColorAt(1, QColor(12, 120, 40));
    p.setPen(QPen(QColor(0, 60, 20), 1));
    p.setBrush(g);
    p.drawPath(art::roundedPath(QRectF(0.5, 0.5, 32, 12), 5));
    p.setFont(art::fitFont("HOLD", 26, 10, 9));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 33, 13), Qt::AlignCenter, "HOLD");
    p.end();
    return art::onMask(l, kCyan);
}

// Key label: the digit, white on black.
QImage keyLabel(int k)
{
    QImage img = art::canvas(10, 12, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(art::font(11, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 10, 12), Qt::AlignCenter, QString::number(k));
    return img;
}

// The payoff table: the paying hands in green capitals, their ratios in red, dotted leaders
// between. White is the mask colour, so the letters are drawn without smoothing: no pale
// fringe between them and the panel that shows through.
QImage payoffTable()
{
    const std::pair<const char*, const char*> rows[9] = {
        {"HIGH PAIR", "1:1"},  {"2 PAIR", "2:1"},      {"3 OF A KIND", "3:1"},
        {"STRAIGHT", "4:1"},   {"FLUSH", "5:1"},       {"FULL HOUSE", "8:1"},
        {"4 OF A KIND", "25:1"}, {"STRAIGHT FLUSH", "50:1"}, {"ROYAL FLUSH", "100:1"},
    };
    // The rows start below the top edge of the statistics panel's well, which the table sits in.
    constexpr int kW = 148, kH = 138, kRow = 13, kTop = 19;
    QImage img = art::canvas(kW, kH, Qt::white);
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPixelSize(11);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    const QFontMetrics fm(f);
    for (int i = 0; i < 9; ++i) {
        const QRect row(2, kTop + i * kRow, kW - 4, kRow);
        const auto [hand, ratio] = rows[i];
        p.setPen(QColor(0, 128, 0));
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, hand);
        p.setPen(QColor(200, 0, 0));
        p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, ratio);
        const int from = row.left() + fm.horizontalAdvance(hand) + 4;
        const int to = row.right() - fm.horizontalAdvance(ratio) - 4;
        const int y = row.top() + (kRow + fm.capHeight()) / 2;
        p.setPen(QColor(40, 50, 110));
        for (int x = from + 1; x < to; x += 3)
            p.drawPoint(x, y);
    }
    return img;
}

} // namespace

TIVONA_ART_AREA(registerDrawtonPictures)
{
    art::add("drawton/back", [] { return art::tableBackground(511, 410, 390, 360, 19, art::backMask(), drawTable); });

    addButton("drawton/deal", 129, 40, "Deal", QColor(232, 170, 28));
    addButton("drawton/draw", 129, 40, "Draw", QColor(30, 150, 66));
    addButton("drawton/options", 80, 25, "Options", QColor(52, 70, 112));
    addButton("drawton/stats", 70, 21, "Stats", QColor(52, 70, 112));
    addButton("drawton/payoffs", 70, 21, "Payoffs", QColor(52, 70, 112));
    addArrowButton("drawton/betup", true);
    addArrowButton("drawton/betdown", false);

    art::add("drawton/hold", holdMarker);
    art::add("drawton/payoff_table", payoffTable);
    for (int k = 1; k <= 5; ++k)
        art::add(QStringLiteral("drawton/key_%1").arg(k), [k] { return keyLabel(k); });

    // The result captions by payoff row, each at its own width.
    const std::pair<const char*, int> captions[10] = {
        {"YOU LOSE", 182},       {"HIGH PAIR", 206},      {"TWO PAIR", 182},       {"THREE OF A KIND", 334},
        {"STRAIGHT", 190},       {"FLUSH", 118},          {"FULL HOUSE", 230},     {"FOUR OF A KIND", 310},
        {"STRAIGHT FLUSH", 326}, {"ROYAL FLUSH", 254},
    };
    for (int i = 0; i < 10; ++i) {
        const auto [text, width] = captions[i];
        art::add(QStringLiteral("drawton/result_%1").arg(i), [text, width] { return art::dotMatrixCaption(width, 28, text); });
    }
}
