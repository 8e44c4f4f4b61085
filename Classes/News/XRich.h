#pragma once

#include <string>
#include <string_view>

#include "engine/ui/RichText.h"

class cDecompose;

/// Rich text that is built from markup: a row of elements such as "<Text,5,Arial,30>Hi</Text>", "<Image>a.png</Image>"
/// and "<Json,Name,Animation,blend frames,loop>Name.json</Json>". Text before a head is dropped, and text that no head
/// follows is shown in the default style. docs/formats.md has the details.
class XRich : public engine::RichText {
public:
    static engine::RefPtr<XRich> create() { return engine::make<XRich>(); }

    /// Like addString, in place of the present content.
    bool setString(std::string_view text);
    /// False when it stopped at a bad element; those before it stay.
    bool addString(std::string_view text);
    void clearRich();

    /// The text between the first `open` and the next `close`, with `position` just past that. Nothing is found when
    /// either is missing, `close` comes first, or another `open` lies between them.
    static std::string midFirst(std::string_view text, char open, char close, size_t& position, bool& found);

private:
    // Each step takes what it reads off the front of `text`.
    bool getString(std::string_view& text);
    bool check(const cDecompose& head, std::string_view& text);
    bool parsingText(const cDecompose& head, std::string_view& text);
    bool parsingImage(std::string_view& text);
    bool parsingJson(const cDecompose& head, std::string_view& text);
    void append(engine::RichElement element);

    int m_nextTag = 1;
};
