#include "widgets/materialicons.h"

#include <QDebug>
#include <QSet>

namespace MaterialIconMap {

const QList<MaterialGlyph>& all() {
    // Code point as the views use it -> glyph of the same meaning in the bundled font.
    static const QList<MaterialGlyph> table = {
        {0xE59C, "shopping_cart", 0xE8CC}, // the grocery list
        {0xEED1, "block", 0xE14B},         // excluded ingredients
        {0xEF1E, "photo_camera", 0xE412},  // take a photo
        {0xEFBF, "dinner_dining", 0xEA57}, // dinner reminder
        {0xF0026, "alarm_on", 0xE858},     // a finished step timer
        {0xF005, "eco", 0xEA35},           // dietary restrictions
        {0xF005D, "people", 0xE7FB},       // household
        {0xF00A0, "play_arrow", 0xE037},
        {0xF00CA, "qr_code_scanner", 0xF206}, // a barcode scan
        {0xF00D, "article", 0xEF42},          // add by text
        {0xF00F1, "remove", 0xE15B},          // minus
        {0xF0107, "restaurant", 0xE56C},      // the plan button
        {0xF0108, "restaurant_menu", 0xE561}, // your recipes
        {0xF012B, "schedule", 0xE8B5},        // clock
        {0xF013D, "search", 0xE8B6},
        {0xF0144, "self_improvement", 0xEA78},     // not focused on weight
        {0xF01CF, "star_border", 0xE83A},          // outlined star
        {0xF01D4, "star", 0xE838},                 // filled star
        {0xF01DC, "timer", 0xE425},                // a running step timer
        {0xF0252, "trending_down", 0xE8E3},        // weight loss
        {0xF0254, "trending_up", 0xE8E5},          // weight gain
        {0xF02A0, "warning", 0xE002},              // flagged for a double-check
        {0xF02AE, "wb_sunny", 0xE430},             // Sunday prep
        {0xF02E0, "balance", 0xEAF6},              // maintenance
        {0xF051F, "calendar_month", 0xEBCC},       // cook days
        {0xF07B, "flag", 0xE153},                  // goal
        {0xF087D, "north_east", 0xF1E1},           // open a prep
        {0xF091, "folder", 0xE2C7},                // a folder of pictures
        {0xF120, "image", 0xE3F4},                 // add by image
        {0xF17A, "local_fire_department", 0xEF55}, // calories
        {0xF1A8, "lunch_dining", 0xEA61},          // lunch reminder
        {0xF222, "error_outline", 0xE001},         // error overlay
        {0xF237, "notifications", 0xE7F4},
        {0xF29D, "photo_library", 0xE413},      // choose from library
        {0xF3F1, "straighten", 0xE41C},         // measurements
        {0xF44A, "timer", 0xE425},              // minutes, running timers
        {0xF4AE, "warning_amber", 0xF083},      // allergies
        {0xF4BC, "breakfast_dining", 0xEA54},   // breakfast reminder
        {0xF52C, "check_circle", 0xE86C},       // log a portion
        {0xF537, "add", 0xE145},                // plus, add recipe
        {0xF570, "arrow_back_ios_new", 0xE2EA}, // onboarding back
        {0xF572, "arrow_back", 0xE5C4},
        {0xF57A, "arrow_forward", 0xE5C8},
        {0xF636, "check", 0xE5CA},
        {0xF639, "chevron_left", 0xE5CB},
        {0xF63B, "chevron_right", 0xE5CC},
        {0xF647, "close", 0xE5CD},
        {0xF66C, "content_copy", 0xE14D},
        {0xF696, "delete_outline", 0xE92E}, // discard, remove from queue
        {0xF720, "expand_more", 0xE5CF},
        {0xF738, "favorite", 0xE87D},
        {0xF762, "fingerprint", 0xE90D},    // device id
        {0xF767, "fitness_center", 0xEB43}, // muscle gain
        {0xF822, "kitchen", 0xEB47},        // your fridge
        {0xF826, "ios_share", 0xE6B8},      // share
        {0xF82B, "close", 0xE5CD},
        {0xF86B, "local_fire_department", 0xEF55}, // resume the cook
        {0xF8B4, "mail_outline", 0xE0E1},          // contact us
    };
    return table;
}

std::optional<MaterialGlyph> find(uint viewCodePoint) {
    for (const MaterialGlyph& g : all())
        if (g.viewCodePoint == viewCodePoint)
            return g;
    return std::nullopt;
}

QString glyphText(uint viewCodePoint) {
    if (viewCodePoint == 0) // no icon
        return {};
    const auto g = find(viewCodePoint);
    if (!g) {
        qWarning().noquote() << "[icons] no glyph for code point" << QString::number(viewCodePoint, 16);
        return {};
    }
    const char32_t cp = g->fontCodePoint;
    return QString::fromUcs4(&cp, 1);
}

} // namespace MaterialIconMap
