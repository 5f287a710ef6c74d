/*
 * Formats the class library's tables as text and hands each listing to ClassListingWrite, changing
 * nothing. ListClass and ListObject write a heading, then ListMembers builds one line per member
 * into a single string and writes it once; valuePart picks each value's form from the member's
 * type. An unknown class or object is listed as an empty record, so only the closing "** End **"
 * follows its heading.
 */
#include "listings.h"

#include <string>

#include "classio.h"
#include "tables.h"
#include "value/format.h"

namespace {
// " value ..." of one member.
std::string valuePart(int type, const Value& v) {
    // The tests run in order, and a value that fails one falls through to the next; an empty list
    // of strings, for instance, ends in its plain printed form.
    const ClassLibraryState& s = ClassLib();
    if (type == s.TypeString && isText(v)) return " value \"" + textOf(v) + "\"";
    if (type == s.TypeArrayOfStrings && v.size() >= 1) {
        bool texts = true;
        for (const Value& item : v) texts = texts && isText(item);
        if (texts) {
            std::string out = " value {";
            for (std::size_t i = 0; i < v.size(); ++i)
                out += "\"" + textOf(v[i]) + (i + 1 < v.size() ? "\"," : "\"}");
            return out;
        }
    }
    // The boolean is cut first, so 0.7 lists as FALSE and -1 as TRUE.
    if (type == s.TypeBool && v.isNum()) return std::string(" value ") + (cutInt(v) != 0 ? "TRUE" : "FALSE");
    // Other numbers use %g, so 1234567 lists as 1.23457e+06.
    if (v.isNum()) return cformat(" value %g", v.num());
    return " value " + printed(v);  // any list: its plain form
}
}  // namespace

void ListMembers(const char* nameFormat, const MemberRecord& members) {
    std::string out;
    for (std::size_t i = 0; i < members.MemberNames.size(); ++i) {
        int type = members.MemberTypes[i];
        out += type == MethodMarker ? "\nMethod" : "\nProperty";
        out += cformat(nameFormat, textOf(members.MemberNames[i]).c_str());
        out += valuePart(type, members.MemberValues[i]);
    }
    out += "\n** End **\n\n";
    ClassListingWrite(out);
}

void ListClasses() {
    const std::vector<Value>& names = ClassLib().ClassNames;
    std::string out = "\n\n** List of Classes **";
    out += cformat("\n   At this point in time %d classes have been defined.", static_cast<int>(names.size()));
    out += "\n   These are: ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += "\"" + textOf(names[i]) + "\"";
        if (i + 1 < names.size()) out += "; ";
    }
    out += ".\n** End **\n";
    ClassListingWrite(out);
}

void ListClass(const Value& className) {
    int c = FindClass(className);
    ClassListingWrite(cformat("\n\n** Details of Class: \"%s\" **", textOf(className).c_str()));
    // An unknown class writes its error text to standard error, yet its heading still goes to
    // standard output.
    ListMembers(" \"%s\":", c ? ClassLib().ClassList[static_cast<std::size_t>(c - 1)] : MemberRecord{});
}

void ListObject(const Value& object) {
    int id = cutInt(object);
    const ClassLibraryState& s = ClassLib();
    ClassListingWrite(cformat("\n\n** Details of Object: %d **", id));
    // Ids run from 1 to ObjectCount, the position of each object in ObjectList.
    bool known = id >= 1 && id <= s.ObjectCount;
    ListMembers(" \"%s\" has", known ? s.ObjectList[static_cast<std::size_t>(id - 1)] : MemberRecord{});
}
