/*
 * Turns a build request into either a message or a pushed import flow. build() filters the request
 * synchronously, then run() carries it as a coroutine: it gathers the page's input, has the
 * service review it and perhaps extract a recipe, and signals the next page. Whether m_imagePath
 * is empty decides which page this is, and with it the title, the length check and the file
 * clean-up.
 */
#include "screens/import/importviewmodel.h"

#include <QFile>

using ImportRules::Page;

ImportViewModel::ImportViewModel(QObject* parent) : ViewModel(parent) {}

ImportViewModel::~ImportViewModel() {
    if (isImagePage() && m_importer && m_importer->isTemporaryFile(m_imagePath))
        QFile::remove(m_imagePath);
}

QString ImportViewModel::title() const {
    return isImagePage() ? QStringLiteral("Add by image") : QStringLiteral("Add by text");
}

ImportRules::Badge ImportViewModel::badge() const {
    if (!m_backend)
        return {};
    return ImportRules::badge(m_backend->hasStats(), m_backend->limitImports(), m_backend->todayImports());
}

void ImportViewModel::build(const QString& text) {
    if (m_loading || !m_importer)
        return;
    // The length rule binds the text page only; on the image page the text is an optional note and
    // may be empty.
    if (!isImagePage() && !ImportRules::isLongEnough(text)) {
        say(QString::fromUtf8(ImportRules::tooShortText));
        return;
    }
    run(text);
}

void ImportViewModel::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void ImportViewModel::say(const QString& text) {
    if (!m_snackBars)
        return;
    SnackBar bar;
    bar.text = text;
    bar.floating = true;
    bar.durationMs = SnackBarQueue::defaultDurationMs;
    m_snackBars->show(bar);
}

// The text is taken by value because the coroutine outlives the reference that build() received.
QCoro::Task<> ImportViewModel::run(QString text) {
    QPointer<ImportViewModel> self(this);
    const Page page = isImagePage() ? Page::Image : Page::Text;
    const QString userContext = ImportRules::profileContext(m_profile ? m_profile->profile() : UserProfile{});
    RecipeImportService& service = m_importer->service();
    // QCoro tasks start eagerly, so this runs before build() returns and a second tap already
    // finds m_loading set.
    setLoading(true);

    ImportInput input;
    const QString trimmed = text.trimmed();
    if (page == Page::Image) {
        std::optional<UploadPhoto> photo;
        // A failed read just leaves the optional empty, so the check for a vanished page still
        // comes before say().
        try {
            photo = co_await RecipeImporter::readPhoto(m_imagePath);
        } catch (const UnreadablePhoto&) {
        }
        if (!self)
            co_return;
        if (!photo) {
            say(QString::fromUtf8(ImportRules::unreadablePhotoText));
            setLoading(false);
            co_return;
        }
        if (!trimmed.isEmpty())
            input.text = trimmed;
        input.imageBase64 = photo->base64;
        input.imageMediaType = photo->mediaType;
        input.imagePath = m_imagePath;
    } else {
        input.text = trimmed;
    }

    ReviewResult review;
    ImportedRecipe recipe;
    std::exception_ptr failure;
    bool extracted = false;
    try {
        review = co_await service.review(input.text, userContext, input.imageBase64, input.imageMediaType);
        // With, say, two open questions extraction is skipped, and the flow goes to openReview
        // with an empty recipe.
        if (self && review.canExtract && review.questions.isEmpty()) {
            recipe = co_await service.extract(input.text, userContext, std::nullopt, input.imageBase64,
                                              input.imageMediaType);
            extracted = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        say(ImportRules::failureText(page, ImportRules::failureStatus(failure)));
    } else if (!review.canExtract) {
        say(QString::fromUtf8(ImportRules::cannotExtractText));
    } else {
        // The run's state belongs to this page and goes with it.
        auto* flow = new ImportFlow(std::move(input), userContext, this);
        flow->review = std::move(review);
        flow->recipe = std::move(recipe);
        if (extracted)
            emit openPreview(flow);
        else
            emit openReview(flow);
    }
    // A directly connected slot may have destroyed the page during the emit.
    if (self)
        setLoading(false);
}
