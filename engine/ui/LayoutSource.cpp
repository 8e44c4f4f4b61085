/*
 * Reads a layout's JSON and expands it into a tree of WidgetSpec in which styles, variables,
 * repetitions and overrides are already worked out. SourceReader first parses the shared sheet,
 * the layout and the sheets it uses, collecting styles by name. expand then gathers the objects
 * that describe a widget into Layers, weakest first, and expandOne evaluates them and goes on to
 * the children with a copy of the Scope. Layers, styles and overrides are pointers into the parsed
 * documents, which the reader keeps until the tree is done. Faults travel as LayoutError and gain
 * the name of a sheet on the way.
 */
#include "engine/ui/LayoutSource.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>
#include <list>
#include <set>
#include <sstream>
#include <string_view>

namespace engine {
namespace {

using Json = rapidjson::Value;
using Variables = std::map<std::string, LayoutValue, std::less<>>;

// Bounds that stop a style that contains itself, or a damaged file, from exhausting the stack or the memory.
constexpr int kMaxDepth = 32;
constexpr int kMaxSteps = 100000;
// The message in repetitions spells this number out, so change both. The length of an "each" array
// is not held to it.
constexpr int kMaxRepeat = 1000;
// A variable that uses another one twice doubles its length, so a short chain of such variables
// could otherwise fill the memory.
constexpr size_t kMaxValueSize = 65536;

constexpr std::array<std::string_view, 12> kKinds{"panel", "image",  "text",  "digits", "button", "checkbox",
                                                  "bar",   "slider", "field", "scroll", "list",   "pages"};
/// Keys that shape the tree and are no properties of a widget.
constexpr std::array<std::string_view, 8> kStructureKeys{"is",     "children", "set", "each",
                                                         "repeat", "if",       "use", "styles"};

template <typename Names>
bool holds(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

const Json* member(const Json& object, const char* key) {
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

const Json& requireObject(const Json& value, const std::string& what) {
    if (!value.IsObject()) throw LayoutError(what + " must be an object");
    return value;
}

Json::ConstArray requireArray(const Json& value, const std::string& what) {
    if (!value.IsArray()) throw LayoutError(what + " must be an array");
    return value.GetArray();
}

/// Gives the value of a variable.
using LookUp = std::function<const LayoutValue&(std::string_view name)>;

LookUp in(const Variables& variables) {
    return [&variables](std::string_view name) -> const LayoutValue& {
        const auto found = variables.find(name);
        if (found == variables.end()) throw LayoutError("unknown variable {" + std::string(name) + "}");
        return found->second;
    };
}

/// Replaces every {name}. A text that is one variable and nothing else takes that variable's type.
LayoutValue fillIn(std::string_view text, const LookUp& variables) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        const size_t open = text.find('{', at);
        // Without an opening brace this search fails too, so the one test below covers both
        // braces. The rest of the text, such as "a{b", is then kept as it stands.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            result += text.substr(at);
            break;
        }
        const LayoutValue& value = variables(text.substr(open + 1, close - open - 1));
        // With n as the number 3, "{n}" gives the number 3 but "x{n}" the text "x3".
        if (open == 0 && close + 1 == text.size()) return value;
        result.append(text.substr(at, open - at)).append(value.text());
        if (result.size() > kMaxValueSize) throw LayoutError("a text is too long");
        at = close + 1;
    }
    return {result};
}

LayoutValue evaluateScalar(const Json& value, const LookUp& variables) {
    if (value.IsString()) return fillIn(value.GetString(), variables);
    if (value.IsNumber()) return {value.GetDouble()};
    if (value.IsBool()) return {value.GetBool()};
    if (value.IsNull()) return {};
    throw LayoutError("a property must be a text, a number, true, false, null or an array of these");
}

LayoutValue evaluate(const Json& value, const LookUp& variables) {
    if (!value.IsArray()) return evaluateScalar(value, variables);
    LayoutValue::List list;
    for (const Json& item : value.GetArray()) {
        list.push_back(evaluateScalar(item, variables));
        // Checked after evaluation, since "{name}" may stand for a list; an array written out here
        // already fails in evaluateScalar.
        if (list.back().as<LayoutValue::List>()) throw LayoutError("an array cannot hold an array");
    }
    return {std::move(list)};
}

bool isTrue(const LayoutValue& value) {
    if (const bool* flag = value.as<bool>()) return *flag;
    // A list counts as true even when empty, and a number even when 0, since its text is "0". Null
    // and the empty text are false.
    return value.as<LayoutValue::List>() || !value.text().empty();
}

/// The objects that describe one widget: its styles, itself and its overrides. A later one wins.
struct Layers {
    std::string kind;
    std::vector<const Json*> objects;

    const Json* last(const char* key) const {
        const Json* owner = lastHolder(key);
        return owner ? member(*owner, key) : nullptr;
    }

    /// The object whose value of the key counts.
    const Json* lastHolder(const char* key) const {
        // Searches from the strongest layer back. A key set to null counts as held, so a null in a
        // later object hides an earlier value.
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            if (member(**object, key)) return *object;
        }
        return nullptr;
    }

    /// `outer` with the "$name" keys added. One may use another; one that uses its own name gets the outer value.
    Variables variables(Variables outer) const {
        std::map<std::string_view, const Json*> pending;
        for (const Json* object : objects) {
            for (const auto& entry : object->GetObject()) {
                if (entry.name.GetString()[0] == '$') pending[entry.name.GetString() + 1] = &entry.value;
            }
        }
        int depth = 0;
        const LookUp resolve = [&](std::string_view name) -> const LayoutValue& {
            // Taking the definition out before evaluating it ends a cycle, because a name met
            // again goes to `outer`. With size 4 outside, "$size": "{size}0" gives "40"; with no
            // size outside, the look-up throws.
            if (const auto definition = pending.extract(name)) {
                if (++depth > kMaxDepth) throw LayoutError("variables are nested too deeply");
                outer.insert_or_assign(std::string(name), evaluate(*definition.mapped(), resolve));
                --depth;
            }
            return in(outer)(name);
        };
        while (!pending.empty()) resolve(pending.begin()->first);
        return outer;
    }
};

/// What a widget inherits from its ancestors.
struct Scope {
    Variables variables;
    std::vector<const Json*> overrides;
    int depth = 0;
};

class SourceReader {
public:
    explicit SourceReader(const LayoutFileReader& read) : m_read(read) {}

    WidgetSpec readRoot(const std::string& file) {
        // The shared sheet comes before the layout's own "use" and "styles", so that a later style
        // of the same name replaces the shared one. Its absence is no fault in itself;
        // unknownStyle mentions it when a name is not found.
        if (m_read(kSharedStyles)) useSheet(kSharedStyles);
        const Json& root = parse(file);
        takeStyles(root, {});
        std::vector<WidgetSpec> widgets;
        // The root starts with the "$name" keys of the sheets; its own are added in expandOne, as
        // for any widget.
        expand(root, {m_sheets.variables({}), {}, 0}, widgets);
        if (widgets.size() != 1) throw LayoutError("the root must be exactly one widget");
        return std::move(widgets.front());
    }

private:
    const Json& parse(const std::string& file) {
        const std::optional<std::string> text = m_read(file);
        if (!text) throw LayoutError("the file is missing");
        // A list never moves its elements, so pointers into earlier documents stay good when
        // another sheet is parsed.
        rapidjson::Document& document = m_documents.emplace_back();
        document.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size());
        if (document.HasParseError()) {
            const auto line = 1 + std::count(text->begin(), text->begin() + document.GetErrorOffset(), '\n');
            throw LayoutError("line " + std::to_string(line) + ": " + GetParseError_En(document.GetParseError()));
        }
        return requireObject(document, "the file");
    }

    void useSheet(const std::string& file) {
        // Noted before parsing, so sheets that use each other end here and a sheet used twice is
        // read once.
        if (!m_usedSheets.insert(file).second) return;
        try {
            const Json& sheet = parse(file);
            takeStyles(sheet, file);
            // Sheets that this one uses were added during takeStyles, so they come earlier and
            // this one's variables win over theirs.
            m_sheets.objects.push_back(&sheet);
        } catch (const LayoutError& error) {
            throw LayoutError(file + ": " + error.what());
        }
    }

    /// `sheetFile` names the file of styles, or is empty for the layout's own.
    void takeStyles(const Json& file, const std::string& sheetFile) {
        // The used sheets go first, so a style defined here replaces the whole style of the same
        // name from them. A sheet's name can hold no variables, as the map given is empty.
        if (const Json* sheets = member(file, "use")) {
            for (const Json& sheet : requireArray(*sheets, "\"use\"")) useSheet(evaluate(sheet, in({})).text());
        }
        if (const Json* styles = member(file, "styles")) {
            for (const auto& style : requireObject(*styles, "\"styles\"").GetObject()) {
                m_styles[style.name.GetString()] = &style.value;
                if (!sheetFile.empty()) m_sheetOf[&style.value] = sheetFile;
            }
        }
    }

    LayoutError unknownStyle(const std::string& name) const {
        const std::string cause = m_read(kSharedStyles) ? "" : std::string(", and ") + kSharedStyles + " is missing";
        return LayoutError("unknown style \"" + name + "\"" + cause);
    }

    void spendStep(int depth) {
        if (depth > kMaxDepth) throw LayoutError("nested too deeply; does a style contain itself?");
        if (++m_steps > kMaxSteps) throw LayoutError("too many widgets");
    }

    /// Appends the styles that the object names, then the object.
    void addLayers(const Json& object, const Variables& variables, Layers& layers, int depth = 0) {
        spendStep(depth);
        if (const Json* is = member(requireObject(object, "a widget or style"), "is")) {
            // Filled in from the variables passed in, not from the widget's own "$name" keys,
            // which are known only once its layers have been gathered.
            std::istringstream names(evaluate(*is, in(variables)).text());
            for (std::string name; names >> name;) {
                const auto style = m_styles.find(name);
                const bool isKind = holds(kKinds, name);
                // A name can be a kind and a style at once. The kind is set first, so that the
                // style's own "is" may replace it.
                if (isKind) layers.kind = name;
                if (style != m_styles.end()) addStyle(name, *style->second, variables, layers, depth + 1);
                if (style == m_styles.end() && !isKind) throw unknownStyle(name);
            }
        }
        // Comes last, so that the object beats its styles: with both names as styles, "is":
        // "button wide" gives the order button, wide, object.
        layers.objects.push_back(&object);
    }

    /// A fault in a style of a sheet is the sheet's, so the sheet and the innermost style of it are named.
    void addStyle(const std::string& name, const Json& style, const Variables& variables, Layers& layers, int depth) {
        const auto sheet = m_sheetOf.find(&style);
        if (sheet == m_sheetOf.end()) return addLayers(style, variables, layers, depth);
        try {
            addLayers(style, variables, layers, depth);
        } catch (const LayoutError& error) {
            const std::string blamed = sheet->second + ", ";
            if (std::string_view(error.what()).starts_with(blamed)) throw;
            throw LayoutError(blamed + "style \"" + name + "\": " + error.what());
        }
    }

    static int repetitions(const Layers& layers, const Scope& scope) {
        // "each" beats "repeat", and has to be written out as an array because it is not evaluated
        // first.
        if (const Json* each = layers.last("each")) return static_cast<int>(requireArray(*each, "\"each\"").Size());
        const Json* repeat = layers.last("repeat");
        if (!repeat) return 1;
        const LayoutValue value = evaluate(*repeat, in(scope.variables));
        const double* count = value.as<double>();
        if (!count || *count < 0 || *count > kMaxRepeat) throw LayoutError("\"repeat\" must be from 0 to 1000");
        // A fraction is cut off: 2.7 gives 2.
        return static_cast<int>(*count);
    }

    void expand(const Json& object, const Scope& outer, std::vector<WidgetSpec>& widgets) {
        Layers shared;
        addLayers(object, outer.variables, shared);
        const Json* each = shared.last("each");
        const int count = repetitions(shared, outer);
        for (int index = 0; index < count; ++index) {
            Layers layers = shared;
            Scope scope = outer;
            // {i} counts from 1 while index counts from 0: "each": ["a", "b"] with the text "{i}.
            // {item}" gives "1. a" and "2. b". Without a repetition an ancestor's {i} stays
            // visible.
            if (each || shared.last("repeat")) scope.variables["i"] = {index + 1.0};
            if (each && (*each)[index].IsObject()) {
                // An object in "each" is laid over the shared layers, so it can bring styles,
                // properties and variables for its own repetition.
                addLayers((*each)[index], scope.variables, layers);
            } else if (each) {
                scope.variables["item"] = evaluate((*each)[index], in(scope.variables));
            }
            if (std::optional<WidgetSpec> widget = expandOne(std::move(layers), std::move(scope))) {
                // A repetition dropped by its "if" still counts: with the second of three gone,
                // the others have index 0 and 2, and count 3.
                widget->index = index;
                widget->count = count;
                widgets.push_back(std::move(*widget));
            }
        }
    }

    /// Adds what the ancestors' "set" keys say about a widget of this name.
    void addOverrides(const Scope& scope, Layers& layers) {
        const Json* nameSource = layers.last("name");
        if (!nameSource || scope.overrides.empty()) return;
        // The name may depend on the widget's own variables, so they are worked out here and again
        // in expandOne, when overrides may have added more.
        const std::string name = evaluate(*nameSource, in(layers.variables(scope.variables))).text();
        for (const Json* overrides : scope.overrides) {
            if (const Json* override = member(*overrides, name.c_str())) {
                // Recorded even if "if" then drops the widget, so that expandChildren does not
                // take the override for a misspelt name.
                m_appliedOverrides.insert(override);
                addLayers(*override, scope.variables, layers);
            }
        }
    }

    std::optional<WidgetSpec> expandOne(Layers layers, Scope scope) {
        spendStep(++scope.depth);
        addOverrides(scope, layers);
        scope.variables = layers.variables(std::move(scope.variables));
        // Tested after overrides and variables, so both can decide it. The properties and children
        // of a dropped widget are not evaluated.
        if (const Json* condition = layers.last("if")) {
            if (!isTrue(evaluate(*condition, in(scope.variables)))) return std::nullopt;
        }

        WidgetSpec widget;
        widget.kind = layers.kind.empty() ? "panel" : layers.kind;
        // A key held by several layers comes up several times; takeProperty picks the strongest
        // value each time, so a replaced one is not evaluated.
        for (const Json* object : layers.objects) {
            for (const auto& entry : object->GetObject()) {
                const char* key = entry.name.GetString();
                if (key[0] != '$' && !holds(kStructureKeys, key)) takeProperty(key, layers, scope.variables, widget);
            }
        }
        expandChildren(layers, std::move(scope), widget);
        return widget;
    }

    /// Notes which sheet the value comes from, if any, so that a fault in it names that sheet.
    void takeProperty(const char* key, const Layers& layers, const Variables& variables, WidgetSpec& widget) const {
        const Json* holder = layers.lastHolder(key);
        const auto sheet = m_sheetOf.find(holder);
        try {
            widget.properties[key] = evaluate(*member(*holder, key), in(variables));
        } catch (const LayoutError& error) {
            if (sheet == m_sheetOf.end()) throw;
            throw LayoutError(sheet->second + ", \"" + key + "\": " + error.what());
        }
        if (sheet != m_sheetOf.end()) {
            widget.sheetOf[key] = sheet->second;
        } else {
            widget.sheetOf.erase(key);
        }
    }

    void expandChildren(const Layers& layers, Scope scope, WidgetSpec& widget) {
        // These act on descendants only: addOverrides has already run for this widget, with the
        // overrides of its ancestors.
        std::vector<const Json*> own;
        for (const Json* object : layers.objects) {
            if (const Json* overrides = member(*object, "set")) own.push_back(&requireObject(*overrides, "\"set\""));
        }
        // An outer "set" comes later, so that it wins.
        scope.overrides.insert(scope.overrides.begin(), own.begin(), own.end());
        // Children add up over the layers instead of replacing one another, so those of a style
        // come before the widget's own.
        for (const Json* object : layers.objects) {
            const Json* children = member(*object, "children");
            if (!children) continue;
            for (const Json& child : requireArray(*children, "\"children\"")) expand(child, scope, widget.children);
        }
        // Has to follow the children, whose expansion marks what was applied. The marks last for
        // the whole read, so in a repeated widget a match in an earlier repetition is enough.
        for (const Json* overrides : own) {
            for (const auto& entry : overrides->GetObject()) {
                if (m_appliedOverrides.contains(&entry.value)) continue;
                throw LayoutError(std::string("\"set\" finds no widget \"") + entry.name.GetString() + "\"");
            }
        }
    }

    const LayoutFileReader& m_read;
    std::list<rapidjson::Document> m_documents;
    std::set<std::string> m_usedSheets;
    Layers m_sheets;
    std::map<std::string, const Json*> m_styles;
    std::map<const Json*, std::string> m_sheetOf;  // of the styles that come from sheets
    std::set<const Json*> m_appliedOverrides;
    int m_steps = 0;
};

}  // namespace

std::string LayoutValue::text() const {
    if (const std::string* value = as<std::string>()) return *value;
    const double* number = as<double>();
    if (!number) return {};
    std::ostringstream digits;
    // Twelve digits keep 1234567 whole, which the default of six would write as 1.23457e+06; 3.0
    // comes out as "3".
    digits.precision(12);
    digits << *number;
    return digits.str();
}

WidgetSpec readLayoutSource(const std::string& file, const LayoutFileReader& read) {
    return SourceReader(read).readRoot(file);
}

}  // namespace engine
