/*
 * Writes a recorder's rows and event times as CSV text and as an SVG plot. Both only read the
 * recorder and return a string. For the plot, ScaleOf first derives one Scale from all the rows,
 * and the axes, marks and curves place themselves through it, so they line up. Elements are
 * appended in painting order, since SVG draws later ones over earlier ones.
 */
#include "EconomyFiles.h"

#include <algorithm>
#include <cmath>

#include "DecimalText.h"
#include "SimRecorder.h"

namespace tw {

namespace {

constexpr int kDigits = 12;
constexpr double kWidth = 960, kHeight = 540, kLeft = 80, kRight = 20, kTop = 40, kBottom = 60;

std::string N(double value) { return DecimalText::Format(value, kDigits); }
// Rounds to a tenth of a pixel; eight digits then hide the binary tail, so 123.44 prints as 123.4.
std::string Px(double value) { return DecimalText::Format(std::round(value * 10.0) / 10.0, 8); }

// The plot's frame: game minutes across, decades of money up.
struct Scale {
    double minutes = 1.0;
    int lowDecade = 0, highDecade = 1;

    // With 60 minutes, minute 30 lands at 80 + 0.5 * 860 = 510.
    double X(double minute) const { return kLeft + minute / minutes * (kWidth - kLeft - kRight); }
    double Y(double value) const {
        // Values below the lowest decade are raised to it, so zero or negative money sits on the
        // bottom line instead of reaching the logarithm. With decades 0 to 6, 1000 has share 0.5
        // and y = 480 - 0.5 * 440 = 260.
        const double decade = std::log10(std::max(value, std::pow(10.0, lowDecade)));
        const double share = (decade - lowDecade) / (highDecade - lowDecade);
        return kHeight - kBottom - share * (kHeight - kTop - kBottom);
    }
};

Scale ScaleOf(const std::vector<SimRecorder::Row>& rows) {
    Scale scale;
    // At least one minute, so X does not divide by zero when there are no rows.
    scale.minutes = std::max<double>(1.0, static_cast<double>(rows.size()));
    // Starting at 10 keeps the range at one decade or more, so Y does not divide by zero. A peak
    // of 25000 has a logarithm of about 4.4 and gives 5 decades.
    double high = 10.0;
    for (const SimRecorder::Row& row : rows)
        high = std::max({high, row.money, row.incomePerMinute});
    scale.highDecade = std::max(1, static_cast<int>(std::ceil(std::log10(high))));
    return scale;
}

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

// One element, <name a="v" ...>text</name> or <name .../>, on a line of its own.
void Tag(std::string& out, const char* name, Attributes attributes, const std::string& text = "") {
    // Values and text go in unescaped, so callers must pass none that hold markup characters or
    // quotes.
    out.append("<").append(name);
    for (const auto& [key, value] : attributes)
        out.append(" ").append(key).append("=\"").append(value).append("\"");
    if (text.empty()) {
        out.append("/>\n");
    } else {
        out.append(">").append(text).append("</").append(name).append(">\n");
    }
}

void Line(std::string& out, const std::vector<SimRecorder::Row>& rows, const Scale& scale,
          bool income, const char* colour) {
    std::string points;
    for (const SimRecorder::Row& row : rows) {
        // The separator goes before each point but the first; one polyline holds the whole curve.
        if (!points.empty()) points.append(" ");
        points.append(Px(scale.X(row.minute)))
            .append(",")
            .append(Px(scale.Y(income ? row.incomePerMinute : row.money)));
    }
    Tag(out, "polyline",
        {{"fill", "none"}, {"stroke", colour}, {"stroke-width", "2"}, {"points", points}});
}

void Axes(std::string& out, const Scale& scale) {
    // One grid line and label for each power of ten, both ends included.
    for (int d = scale.lowDecade; d <= scale.highDecade; ++d) {
        const std::string y = Px(scale.Y(std::pow(10.0, d)));
        Tag(out, "line",
            {{"x1", Px(kLeft)},
             {"x2", Px(kWidth - kRight)},
             {"y1", y},
             {"y2", y},
             {"stroke", "#dddddd"}});
        Tag(out, "text", {{"x", Px(kLeft - 8)}, {"y", y}, {"text-anchor", "end"}},
            std::string("1e").append(std::to_string(d)));
    }
    // Aims at about ten labels: 95 minutes give a step of 9, and anything under 20 gives 1, the
    // least that lets the loop advance.
    const int step = std::max(1, static_cast<int>(scale.minutes / 10.0));
    for (int m = 0; m <= static_cast<int>(scale.minutes); m += step)
        Tag(out, "text",
            {{"x", Px(scale.X(m))}, {"y", Px(kHeight - kBottom + 20)}, {"text-anchor", "middle"}},
            std::to_string(m));
    Tag(out, "text", {{"x", Px(kWidth / 2)}, {"y", Px(kHeight - 12)}, {"text-anchor", "middle"}},
        "game minutes");
}

void Marks(std::string& out, const std::vector<double>& seconds, const Scale& scale, double y1,
           double y2, const char* colour) {
    for (double s : seconds) {
        // Event times come in seconds while the scale runs in minutes: 90 seconds are drawn at
        // 1.5.
        const std::string x = Px(scale.X(s / 60.0));
        Tag(out, "line",
            {{"x1", x}, {"x2", x}, {"y1", Px(y1)}, {"y2", Px(y2)}, {"stroke", colour}});
    }
}

}  // namespace

std::string EconomyFiles::Csv(const SimRecorder& recorder) {
    // The column names must keep the order in which the cells are written below, with use and
    // longest queue paired for each producer.
    std::string out =
        "minute,money,gems,income_per_minute,purchases,prestige_level,workers,bodies_sold";
    for (int p = 0; p < SimRecorder::kProducers; ++p)
        out.append(",use_")
            .append(std::to_string(p))
            .append(",longest_queue_")
            .append(std::to_string(p));
    out += "\n";
    for (const SimRecorder::Row& row : recorder.rows()) {
        const std::string whole[] = {std::to_string(row.minute),
                                     N(row.money),
                                     N(row.gems),
                                     N(row.incomePerMinute),
                                     std::to_string(row.purchases),
                                     std::to_string(row.prestigeLvl),
                                     std::to_string(row.workers),
                                     std::to_string(row.bodiesSold)};
        for (const std::string& cell : whole) out.append(cell).append(",");
        // Drops the last comma, because each producer cell below brings its own in front.
        out.pop_back();
        for (std::size_t p = 0; p < SimRecorder::kProducers; ++p)
            out.append(",")
                .append(DecimalText::Format(row.use[p], 3))
                .append(",")
                .append(std::to_string(row.longestQueue[p]));
        out += "\n";
    }
    return out;
}

std::string EconomyFiles::Svg(const SimRecorder& recorder) {
    const Scale scale = ScaleOf(recorder.rows());
    std::string out;
    out.append("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"").append(Px(kWidth));
    out.append("\" height=\"")
        .append(Px(kHeight))
        .append("\" font-family=\"sans-serif\" font-size=\"12\">\n");
    Tag(out, "rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
    Axes(out, scale);
    const double bottom = kHeight - kBottom;
    // Marks come before the curves so that the curves stay visible on top. Purchases are 8 pixels
    // high; prestiges span the full plot height.
    Marks(out, recorder.purchaseTimes(), scale, bottom, bottom - 8, "#888888");
    Marks(out, recorder.prestigeTimes(), scale, bottom, kTop, "#d62728");
    Line(out, recorder.rows(), scale, false, "#1f77b4");
    Line(out, recorder.rows(), scale, true, "#2ca02c");
    const std::pair<const char*, const char*> keys[] = {{"money", "#1f77b4"},
                                                        {"income per minute", "#2ca02c"},
                                                        {"| purchase", "#888888"},
                                                        {"| prestige", "#d62728"}};
    double x = kLeft;
    for (const auto& [label, colour] : keys) {
        Tag(out, "text", {{"x", Px(x)}, {"y", "24"}, {"fill", colour}}, label);
        // Spaces the legend by an estimated 7 pixels a character plus a gap of 40: "money" takes
        // 75, so the next label starts at 155.
        x += 40.0 + 7.0 * static_cast<double>(std::string(label).size());
    }
    return out.append("</svg>\n");
}

}  // namespace tw
