/*
 * Supplies the onboarding's fixed choices and texts, and turns stored ids back into labels. The
 * list functions build a local static on first call and return a reference to it, so callers share
 * one object; contentFor instead returns a fresh value. Several ids are also compared as literals,
 * here in contentFor and in OnboardingPreview and OnboardingRules. Changing an id therefore means
 * changing those comparisons, while a label can be reworded without touching them.
 */
#include "screens/onboarding/onboardingoptions.h"

using namespace Qt::StringLiterals;

// Compares ids exactly, from the front, so the first match wins. The empty string is the not-found
// signal: echoChips tests for it and falls back to the raw id.
QString OptionList::labelOf(const QString& id) const {
    for (const OnboardingOption& option : options)
        if (option.value == id)
            return option.label;
    return {};
}

namespace OnboardingOptions {

const OptionList& struggles() {
    // Options are filled by position, label first and id second. Both are QString, so a swapped
    // pair still compiles but would store the wording and show the id. Icon and mirrored keep
    // their defaults.
    static const OptionList list{u"What's your situation?"_s,
                                 {{u"Struggling with planning"_s, u"no-plan"_s},
                                  {u"No time to cook every day"_s, u"no-time"_s},
                                  {u"Eating unhealthy or unbalanced"_s, u"unhealthy"_s},
                                  {u"Spending too much on food"_s, u"expensive"_s},
                                  {u"Wasting food at home"_s, u"food-waste"_s},
                                  {u"Hard to feed the whole family"_s, u"family"_s},
                                  {u"Can't stick to my diet"_s, u"diet-goals"_s},
                                  {u"Don't know what to cook"_s, u"no-ideas"_s}}};
    return list;
}

// "not-focused" has no branch in contentFor or goalPhrase and so takes their general text. A goal
// added here does the same until both get a branch for it.
const OptionList& goals() {
    // The third value is a code point held as an int: those above 0xFFFF, such as 0xF0252, do not
    // fit one QChar and take two in a QString.
    static const OptionList list{u"What's your main goal?"_s,
                                 {
                                     {u"Weight loss"_s, u"weight-loss"_s, 0xF0252, true},
                                     {u"Weight gain"_s, u"weight-gain"_s, 0xF0254, true},
                                     {u"Muscle gain"_s, u"muscle-gain"_s, 0xF767, false},
                                     {u"Maintenance"_s, u"maintenance"_s, 0xF02E0, false},
                                     {u"Not focused on weight"_s, u"not-focused"_s, 0xF0144, false},
                                 }};
    return list;
}

// vegetarianMode looks for the ids "vegetarian" and "vegan", so renaming either here would stop
// that answer from switching the mode on.
const OptionList& dietary() {
    static const OptionList list{u"Any dietary requirements?"_s,
                                 {{u"Vegan"_s, u"vegan"_s},
                                  {u"Vegetarian"_s, u"vegetarian"_s},
                                  {u"Pescatarian"_s, u"pescatarian"_s},
                                  {u"Gluten-free"_s, u"gluten-free"_s},
                                  {u"Dairy-free"_s, u"dairy-free"_s},
                                  {u"Low carb / keto"_s, u"low-carb"_s},
                                  {u"Paleo"_s, u"paleo"_s},
                                  {u"Whole30"_s, u"whole30"_s},
                                  {u"Carnivore"_s, u"carnivore"_s},
                                  {u"Mediterranean diet"_s, u"mediterranean-diet"_s},
                                  {u"Low FODMAP"_s, u"low-fodmap"_s},
                                  {u"Low sodium"_s, u"low-sodium"_s},
                                  {u"Diabetic-friendly"_s, u"diabetic-friendly"_s},
                                  {u"High fiber"_s, u"high-fiber"_s},
                                  {u"Halal"_s, u"halal"_s},
                                  {u"Kosher"_s, u"kosher"_s}}};
    return list;
}

const OptionList& allergies() {
    static const OptionList list{u"Any allergies we should know about?"_s,
                                 {{u"Peanuts"_s, u"peanuts"_s},
                                  {u"Tree nuts"_s, u"tree-nuts"_s},
                                  {u"Shellfish"_s, u"shellfish"_s},
                                  {u"Molluscs"_s, u"molluscs"_s},
                                  {u"Fish"_s, u"fish"_s},
                                  {u"Dairy"_s, u"dairy"_s},
                                  {u"Eggs"_s, u"eggs"_s},
                                  {u"Soy"_s, u"soy"_s},
                                  {u"Sesame"_s, u"sesame"_s},
                                  {u"Wheat / gluten"_s, u"wheat"_s},
                                  {u"Mustard"_s, u"mustard"_s},
                                  {u"Celery"_s, u"celery"_s},
                                  {u"Lupin"_s, u"lupin"_s},
                                  {u"Sulphites"_s, u"sulphites"_s},
                                  {u"Corn"_s, u"corn"_s},
                                  {u"Coconut"_s, u"coconut"_s},
                                  {u"Garlic"_s, u"garlic"_s},
                                  {u"Onion"_s, u"onion"_s},
                                  {u"Nightshades"_s, u"nightshades"_s},
                                  {u"Avocado"_s, u"avocado"_s}}};
    return list;
}

// mealTypeRule treats "all" as exclusive: it is dropped when a single meal is picked and restored
// when none is left. That depends on exactly this id.
const OptionList& mealTypes() {
    static const OptionList list{u"Which meals do you want to prep?"_s,
                                 {{u"All meals"_s, u"all"_s},
                                  {u"Breakfast"_s, u"breakfast"_s},
                                  {u"Lunch"_s, u"lunch"_s},
                                  {u"Dinner"_s, u"dinner"_s},
                                  {u"Snack"_s, u"snack"_s}}};
    return list;
}

// prepStyleText has a sentence of its own for the first three ids; "whatever-works" gets its
// closing one. fridgeText also tests for "sunday-batch".
const OptionList& prepStyles() {
    static const OptionList list{u"How do you want to prep?"_s,
                                 {{u"One big Sunday session"_s, u"sunday-batch"_s},
                                  {u"A few times through the week"_s, u"few-times"_s},
                                  {u"Quick weeknight meals"_s, u"quick-weeknight"_s},
                                  {u"Whatever works"_s, u"whatever-works"_s}}};
    return list;
}

// "everything" has no card; cuisineLabel, firstCuisines and dishToggle handle it separately.
// miniCardSubtitle repeats these eight ids to match recipe tags, so a new cuisine has to be added
// there too.
const QList<CuisineCard>& cuisines() {
    // Has to come before the list, whose initialiser reads it.
    static const QString dir = u"assets/images/recipes/"_s;
    // Here the id comes before the label, the reverse of OnboardingOption. This QColor constructor
    // ignores the top byte of its RGB value, so the colours are opaque whatever that byte holds. A
    // tilt of 0.025 radians is about 1.4 degrees. An empty last path, as for "mexican", means no
    // vegetarian picture.
    static const QList<CuisineCard> list{
        {u"mexican"_s, u"Mexican"_s, u"\U0001F32E"_s, QColor(0xFFD4622A), dir + u"hp_chicken_burrito.png"_s, {}, 0.025},
        {u"asian"_s, u"Asian"_s, u"\U0001F962"_s, QColor(0xFFD4483A), dir + u"thai_basil.png"_s,
         dir + u"peanut_tofu.png"_s, -0.02},
        {u"mediterranean"_s, u"Mediterranean"_s, u"\U0001FAD2"_s, QColor(0xFF2E7D8C), dir + u"greek_chicken.png"_s,
         dir + u"farro_chickpeas.png"_s, -0.022},
        {u"italian"_s, u"Italian"_s, u"\U0001F35D"_s, QColor(0xFF3D7A50), dir + u"bolognese.png"_s,
         dir + u"wonderpot_pasta.png"_s, 0.018},
        {u"indian"_s, u"Indian"_s, u"\U0001F35B"_s, QColor(0xFFB86A1A), dir + u"butter_chicken.png"_s,
         dir + u"red_lentil_dal.png"_s, 0.03},
        {u"middle-eastern"_s,
         u"Middle Eastern"_s,
         u"\U0001F9C6"_s,
         QColor(0xFF7B5EA7),
         dir + u"chicken_shawarma.png"_s,
         {},
         -0.024},
        {u"american"_s, u"American"_s, u"\U0001F356"_s, QColor(0xFF3A5A8C), dir + u"texas_chili.png"_s, {}, -0.018},
        {u"moroccan"_s, u"Moroccan"_s, u"\U0001FAD9"_s, QColor(0xFFB08030), dir + u"moroccan_chicken.png"_s,
         dir + u"moroccan_lentil_stew.png"_s, 0.022},
    };
    return list;
}

QString cuisineLabel(const QString& id) {
    if (id == u"everything")
        return u"Everything"_s;
    for (const CuisineCard& card : cuisines())
        if (card.id == id)
            return card.label;
    // Keeps chips and sentences free of blanks when a draft holds a cuisine without a card.
    return id;
}

const QString& referralTitle() {
    static const QString title = u"Where did you\nhear about us?"_s;
    return title;
}

const QList<ReferralOption>& referralOptions() {
    // The empty icon path of "other" selects the three dots. "app_store" has an underscore where
    // the answer lists use hyphens, and ids are compared exactly, so the spelling matters.
    static const QList<ReferralOption> list{
        {u"instagram"_s, u"Instagram"_s, u"assets/icons/brands/instagram.svg"_s, 35},
        {u"tiktok"_s, u"TikTok"_s, u"assets/icons/brands/tiktok.svg"_s, 35},
        {u"youtube"_s, u"YouTube"_s, u"assets/icons/brands/youtube.svg"_s, 35},
        {u"pinterest"_s, u"Pinterest"_s, u"assets/icons/brands/pinterest.svg"_s, 35},
        {u"reddit"_s, u"Reddit"_s, u"assets/icons/brands/reddit.svg"_s, 35},
        {u"other"_s, u"Other"_s, {}, 35},
        {u"app_store"_s, u"App Store"_s, u"assets/icons/brands/appstore.svg"_s, 35},
        {u"friends"_s, u"Friends & Family"_s, u"assets/icons/brands/friends.svg"_s, 26},
    };
    return list;
}

// The ids must match those of goals() letter for letter. A mismatch raises no error; it falls
// through to the general content at the end.
SocialProofContent contentFor(const std::optional<QString>& goal) {
    // No goal becomes an empty string, which equals none of the ids below.
    const QString g = goal.value_or(QString());
    if (g == u"weight-loss")
        return {u"We sort your portions so the fridge does the work."_s,
                u"Users focused on fat loss drop an average of 2.5 kg in their first month."_s,
                {{u"Tavi, 34"_s, u"Teacher"_s, u"\"I lost 8 kg in three months. Right portions, no deprivation.\""_s}}};
    if (g == u"muscle-gain")
        return {u"We calculate your macros and build your week around them."_s,
                u"82% of gym-goers hit their weekly protein target within 2 weeks."_s,
                {{u"Delvan, 27"_s, u"Gym-goer"_s,
                  u"\"My macros are finally consistent. I stopped guessing and started hitting my goals.\""_s}}};
    if (g == u"weight-gain")
        return {u"We fill your fridge so hitting your surplus is automatic."_s,
                u"83% of users in a surplus hit their calorie goal consistently from week one."_s,
                {{u"Rulo, 23"_s, u"Student"_s,
                  u"\"Finally eating enough without thinking about every meal. My lifts have never been better.\""_s}}};
    if (g == u"maintenance")
        return {
            u"We prep four days of meals from one Sunday cook."_s,
            u"91% of maintenance users report eating more consistently after 30 days."_s,
            {{u"Kesh, 38"_s, u"Runner"_s,
              u"\"Six months of consistent eating for the first time in years. My energy is completely different.\""_s}}};
    return {u"We take the guessing out of what to eat this week."_s,
            u"84% of users say meal prep changed how they eat within the first month."_s,
            {{u"Velna, 32"_s, u"Working mum"_s,
              u"\"I get 4 hours back every Sunday. My family eats better and I'm less stressed.\""_s}}};
}

const QList<Testimonial>& reviewTestimonials() {
    static const QList<Testimonial> list{
        {u"Velna, 34"_s, u"Working mum"_s,
         u"\"I was spending 15\u201320 hours a week on food. Between the kids, work, and everything else planning, "
         u"shopping, cooking. Now it's one Sunday session and my week is sorted.\""_s},
        {u"Orsi, 29"_s, u"Nurse"_s,
         u"\"The chaos was exhausting. Recipes bookmarked everywhere, grocery lists in three apps, still no idea what "
         u"was for dinner. Now it's all in one place and my head is finally clear.\""_s},
    };
    return list;
}

} // namespace OnboardingOptions
