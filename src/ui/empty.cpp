#include "ui/empty.h"

#include "base/i18n.h"
#include "base/text.h"
#include "base/utf8.h"
#include "data/favorites.h"
#include "data/thesaurus.h"
#include "data/words.h"
#include "ui/state.h"
#include "window/bridge.h"

#include <memory>

namespace {

// Longer search texts are cut in the message, so that its closing quote still shows.
constexpr size_t kQuotedRunes = 32;

std::string inQuotes(std::string_view text) {
    size_t end = 0, runes = 0;
    while (end < text.size() && runes < kQuotedRunes) {
        end += utf8::decode(text.data() + end, text.size() - end).len;
        ++runes;
    }
    std::string inside(text.substr(0, end));
    if (end < text.size()) inside += "\u2026";
    // TRANSLATORS: a search text or a category quoted in a sentence; use your language's quotes.
    return printed(tr("\u201c%s\u201d"), inside.c_str());
}

std::string_view activeCategory() {
    if (ctl.activeCat < 0 || ctl.activeCat >= static_cast<int>(ctl.idx->Cats.size())) return {};
    return ctl.idx->Cats[static_cast<size_t>(ctl.activeCat)].Name;
}

bool findsFaces(std::string_view query, std::string_view category, bool favOnly) {
    return !FilterFav(*ctl.idx, query, category, ctl.favs, favOnly).empty();
}

std::string message(std::string_view query, std::string_view category) {
    std::string text;
    if (query.empty() && !ctl.favOnly)
        text = tr("No faces"); // an empty catalogue
    else if (query.empty())
        text = favCount(*ctl.idx, ctl.favs) == 0 ? tr("No favorites yet") : tr("No favorites");
    else
        text = printed(ctl.favOnly ? tr("No favorites match %s") : tr("No faces for %s"),
                       inQuotes(query).c_str());
    // TRANSLATORS: what found nothing (one of the texts above), then the category it was looked for in.
    if (!category.empty()) text = printed(tr("%s in %s"), text.c_str(), inQuotes(category).c_str());
    // TRANSLATORS: the end of the sentence above.
    return printed(tr("%s."), text.c_str());
}

// What to try when nothing near finds faces: the filter that hides them, or other words.
std::string hint(std::string_view query, std::string_view category) {
    if (query.empty() && !ctl.favOnly) return tr("Add faces to your zelvorn.json, or move it aside.");
    if (ctl.favOnly && (query.empty() || findsFaces(query, category, false)))
        return query.empty() && category.empty() ? tr("Right-click a face, or press Ctrl+D, to keep it here.")
                                                 : tr("Turn the favorites chip off to see every face.");
    if (!category.empty() && findsFaces(query, "", ctl.favOnly))
        return printed(tr("Other categories have some: turn the %s chip off."), inQuotes(category).c_str());
    return tr("Check the spelling, or try another word for it.");
}

} // namespace

const Suggester &suggester() {
    if (!ctl.suggester || ctl.suggester->index() != ctl.idx) {
        auto made = std::make_shared<Suggester>(ctl.idx);
        // A real word whose kind the catalogue knows speaks before its spelling is doubted.
        made->addSource(SuggestionKind::related,
                        [](std::string_view word) { return relatedWords(stemWord(word)).strings(); });
        ctl.suggester = std::move(made);
    }
    return *ctl.suggester;
}

EmptyWords emptyWords() {
    const std::string_view query = trimSpace(ctl.query), category = activeCategory();
    EmptyWords w{message(query, category), {}, {}, {}};
    if (!query.empty()) {
        const Suggestion s = suggester().suggest(
            query, [category](std::string_view q) { return findsFaces(q, category, ctl.favOnly); });
        if (!s.query.empty()) {
            w.offer = printed(s.kind == SuggestionKind::spelling ? tr("Did you mean %s?")
                                                                 : tr("Search for %s instead?"),
                              inQuotes(s.query).c_str());
            w.suggestion = s.query;
            w.hint = tr("Press Enter to search for it.");
            return w;
        }
    }
    w.hint = hint(query, category);
    return w;
}

void showEmpty() {
    if (!ctl.results.empty()) return;
    const EmptyWords w = emptyWords();
    zv_set_empty(w.message.c_str(), w.offer.c_str(), w.suggestion.c_str(), w.hint.c_str());
}
