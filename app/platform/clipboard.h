#pragma once
// The system clipboard: plain text (the profile's device id), or a picture
// together with a text for receivers that take only one of them (a shared
// recipe card with the recipe's name).

#include <QImage>
#include <QString>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    virtual void setImageWithText(const QImage& image, const QString& text) = 0;
};

// The desktop's clipboard (QClipboard).
class DesktopClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
    void setImageWithText(const QImage& image, const QString& text) override;
};
