#include "skin/data/FormData.h"
#include "skin/data/SkinIni.h"

#include <cstring>
#include <limits>

namespace numbrook {

namespace {

constexpr char kSignature[4] = {'N', 'B', 'F', '1'};
constexpr std::uint8_t kPrefixMask = 0xF0;
constexpr std::uint8_t kFlagChildPos = 0x02;
constexpr std::string_view kCompressedData = "CompressedData";

bool IsInteger(TFormValueType t) {
    return t == TFormValueType::vaInt8 || t == TFormValueType::vaInt16 ||
           t == TFormValueType::vaInt32 || t == TFormValueType::vaInt64;
}

// Size of the fixed payload of the floating and date types.
std::size_t FixedSize(TFormValueType t) {
    switch (t) {
        case TFormValueType::vaExtended: return 10;
        case TFormValueType::vaSingle: return 4;
        case TFormValueType::vaCurrency:
        case TFormValueType::vaDate:
        case TFormValueType::vaDouble: return 8;
        default: return 0;
    }
}

class TFormReader {
public:
    TFormReader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    TFormObject ReadRoot() {
        if (FSize < sizeof kSignature || std::memcmp(FData, kSignature, sizeof kSignature) != 0)
            Fail("no form signature");
        FPos = sizeof kSignature;
        return ReadObject(0);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw EFormDataError("Invalid form data: " + what + " at byte " + std::to_string(FPos));
    }

    void Need(std::size_t count, const char* what) const {
        if (count > FSize - FPos) Fail(std::string("data ends inside ") + what);
    }
    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return FData[FPos++];
    }
    std::uint8_t PeekByte(const char* what) const {
        Need(1, what);
        return FData[FPos];
    }
    std::uint64_t Unsigned(std::size_t bytes, const char* what) {
        Need(bytes, what);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < bytes; ++i) v |= std::uint64_t(FData[FPos + i]) << (8 * i);
        FPos += bytes;
        return v;
    }
    // A 32-bit count that must be non-negative and fit in the remaining data
    // at `unit` bytes per element.
    std::size_t Count(std::size_t unit, const char* what) {
        std::size_t at = FPos;
        auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4, what)));
        if (n < 0) {
            FPos = at;
            Fail(std::string("negative length of ") + what);
        }
        // divide rather than multiply: size_t is 32 bits in the Windows build
        if (std::size_t(n) > (FSize - FPos) / unit) Fail(std::string("data ends inside ") + what);
        return std::size_t(n);
    }
    std::string Bytes(std::size_t count, const char* what) {
        Need(count, what);
        std::string s(reinterpret_cast<const char*>(FData + FPos), count);
        FPos += count;
        return s;
    }
    std::string ShortString(const char* what) {
        std::size_t n = Byte(what);
        return Bytes(n, what);
    }

    void Enter(int depth) const {
        if (depth >= kMaxFormNesting) Fail("nesting deeper than " + std::to_string(kMaxFormNesting));
    }

    TFormValue ReadValue(int depth) {
        Enter(depth);
        std::size_t at = FPos;
        std::uint8_t type = Byte("a value");
        TFormValue v;
        v.Type = static_cast<TFormValueType>(type);
        switch (v.Type) {
            case TFormValueType::vaNull:
            case TFormValueType::vaFalse:
            case TFormValueType::vaTrue:
            case TFormValueType::vaNil:
                break;
            case TFormValueType::vaList:
                while (PeekByte("a list") != 0) v.List.push_back(ReadValue(depth + 1));
                ++FPos;
                break;
            case TFormValueType::vaInt8:
                v.Integer = static_cast<std::int8_t>(Unsigned(1, "an integer"));
                break;
            case TFormValueType::vaInt16:
                v.Integer = static_cast<std::int16_t>(Unsigned(2, "an integer"));
                break;
            case TFormValueType::vaInt32:
                v.Integer = static_cast<std::int32_t>(Unsigned(4, "an integer"));
                break;
            case TFormValueType::vaInt64:
                v.Integer = static_cast<std::int64_t>(Unsigned(8, "an integer"));
                break;
            case TFormValueType::vaExtended:
            case TFormValueType::vaSingle:
            case TFormValueType::vaCurrency:
            case TFormValueType::vaDate:
            case TFormValueType::vaDouble: {
                std::string raw = Bytes(FixedSize(v.Type), "a number");
                v.Bytes.assign(raw.begin(), raw.end());
                break;
            }
            case TFormValueType::vaString:
            case TFormValueType::vaIdent:
                v.Text = ShortString("a string");
                break;
            case TFormValueType::vaLString:
            case TFormValueType::vaUTF8String: {
                std::size_t n = Count(1, "a string");
                v.Text = Bytes(n, "a string");
                break;
            }
            case TFormValueType::vaWString: {
                std::size_t n = Count(2, "a wide string");
                v.Wide.resize(n);
                for (std::size_t i = 0; i < n; ++i) v.Wide[i] = static_cast<char16_t>(Unsigned(2, "a wide string"));
                break;
            }
            case TFormValueType::vaBinary: {
                std::size_t n = Count(1, "raw data");
                v.Bytes.assign(FData + FPos, FData + FPos + n);
                FPos += n;
                break;
            }
            case TFormValueType::vaSet:
                for (;;) {
                    std::string name = ShortString("a set");
                    if (name.empty()) break;
                    v.Set.push_back(std::move(name));
                }
                break;
            case TFormValueType::vaCollection:
                while (PeekByte("a collection") != 0) v.Items.push_back(ReadItem(depth + 1));
                ++FPos;
                break;
            default:
                FPos = at;
                Fail("unknown value type " + std::to_string(type));
        }
        return v;
    }

    TFormCollectionItem ReadItem(int depth) {
        Enter(depth);
        TFormCollectionItem item;
        if (IsInteger(static_cast<TFormValueType>(PeekByte("a collection item")))) {
            item.HasOrder = true;
            item.Order = ReadValue(depth + 1);
        }
        if (Byte("a collection item") != static_cast<std::uint8_t>(TFormValueType::vaList)) {
            --FPos;
            Fail("collection item without its property list");
        }
        ReadProperties(item.Properties, depth + 1);
        return item;
    }

    void ReadProperties(std::vector<TFormProperty>& into, int depth) {
        for (;;) {
            std::string name = ShortString("a property name");
            if (name.empty()) return;
            into.push_back({std::move(name), ReadValue(depth)});
        }
    }

    TFormObject ReadObject(int depth) {
        Enter(depth);
        TFormObject obj;
        std::uint8_t first = PeekByte("an object");
        if ((first & kPrefixMask) == kPrefixMask) {
            ++FPos;
            obj.Flags = first & 0x0F;
            if (obj.Flags & kFlagChildPos) {
                std::size_t at = FPos;
                obj.ChildPos = ReadValue(depth + 1);
                if (!IsInteger(obj.ChildPos.Type)) {
                    FPos = at;
                    Fail("child position is not an integer");
                }
            }
        }
        obj.ClassName = ShortString("a class name");
        if (obj.ClassName.empty()) Fail("object without a class name");
        obj.Name = ShortString("an object name");
        ReadProperties(obj.Properties, depth + 1);
        while (PeekByte("an object's children") != 0)
            obj.Children.push_back(ReadObject(depth + 1));
        ++FPos;
        return obj;
    }

    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

class TFormWriter {
public:
    std::vector<std::uint8_t> Out;

    void Object(const TFormObject& obj) {
        if (obj.Flags) {
            Byte(static_cast<std::uint8_t>(kPrefixMask | (obj.Flags & 0x0F)));
            if (obj.Flags & kFlagChildPos) {
                if (!IsInteger(obj.ChildPos.Type)) Fail("child position of " + obj.Name + " is not an integer");
                Value(obj.ChildPos);
            }
        }
        if (obj.ClassName.empty()) Fail("object " + obj.Name + " has no class name");
        ShortString(obj.ClassName);
        ShortString(obj.Name);
        Properties(obj.Properties);
        for (const TFormObject& child : obj.Children) Object(child);
        Byte(0);
    }

private:
    [[noreturn]] static void Fail(const std::string& what) { throw EFormDataError("Cannot write form data: " + what); }

    void Byte(std::uint8_t b) { Out.push_back(b); }
    void Type(TFormValueType t) { Byte(static_cast<std::uint8_t>(t)); }
    void Le(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Raw(const void* p, std::size_t n) {
        auto b = static_cast<const std::uint8_t*>(p);
        Out.insert(Out.end(), b, b + n);
    }
    void ShortString(const std::string& s) {
        if (s.size() > 255) Fail("name longer than 255 bytes: " + s.substr(0, 32) + "...");
        Byte(static_cast<std::uint8_t>(s.size()));
        Raw(s.data(), s.size());
    }
    void Count(std::size_t n) {
        if (n > std::size_t(std::numeric_limits<std::int32_t>::max())) Fail("more than 2 GiB in one value");
        Le(n, 4);
    }
    void Properties(const std::vector<TFormProperty>& props) {
        for (const TFormProperty& p : props) {
            if (p.Name.empty()) Fail("property without a name");
            ShortString(p.Name);
            Value(p.Value);
        }
        Byte(0);
    }

    void Value(const TFormValue& v) {
        Type(v.Type);
        switch (v.Type) {
            case TFormValueType::vaNull:
            case TFormValueType::vaFalse:
            case TFormValueType::vaTrue:
            case TFormValueType::vaNil:
                break;
            case TFormValueType::vaList:
                for (const TFormValue& e : v.List) {
                    if (e.Type == TFormValueType::vaNull) Fail("null inside a list");
                    Value(e);
                }
                Byte(0);
                break;
            case TFormValueType::vaInt8: Le(static_cast<std::uint64_t>(v.Integer), 1); break;
            case TFormValueType::vaInt16: Le(static_cast<std::uint64_t>(v.Integer), 2); break;
            case TFormValueType::vaInt32: Le(static_cast<std::uint64_t>(v.Integer), 4); break;
            case TFormValueType::vaInt64: Le(static_cast<std::uint64_t>(v.Integer), 8); break;
            case TFormValueType::vaExtended:
            case TFormValueType::vaSingle:
            case TFormValueType::vaCurrency:
            case TFormValueType::vaDate:
            case TFormValueType::vaDouble:
                if (v.Bytes.size() != FixedSize(v.Type)) Fail("number of the wrong size");
                Raw(v.Bytes.data(), v.Bytes.size());
                break;
            case TFormValueType::vaString:
            case TFormValueType::vaIdent:
                ShortString(v.Text);
                break;
            case TFormValueType::vaLString:
            case TFormValueType::vaUTF8String:
                Count(v.Text.size());
                Raw(v.Text.data(), v.Text.size());
                break;
            case TFormValueType::vaWString:
                Count(v.Wide.size());
                for (char16_t c : v.Wide) Le(c, 2);
                break;
            case TFormValueType::vaBinary:
                Count(v.Bytes.size());
                Raw(v.Bytes.data(), v.Bytes.size());
                break;
            case TFormValueType::vaSet:
                for (const std::string& s : v.Set) {
                    if (s.empty()) Fail("empty set element");
                    ShortString(s);
                }
                Byte(0);
                break;
            case TFormValueType::vaCollection:
                for (const TFormCollectionItem& item : v.Items) {
                    if (item.HasOrder) {
                        if (!IsInteger(item.Order.Type)) Fail("collection order is not an integer");
                        Value(item.Order);
                    }
                    Type(TFormValueType::vaList);
                    Properties(item.Properties);
                }
                Byte(0);
                break;
            default:
                Fail("unknown value type " + std::to_string(static_cast<int>(v.Type)));
        }
    }
};

const TFormObject* FindWithCompressedData(const TFormObject& obj) {
    if (obj.FindProperty(kCompressedData)) return &obj;
    for (const TFormObject& child : obj.Children)
        if (const TFormObject* found = FindWithCompressedData(child)) return found;
    return nullptr;
}

}  // namespace

TFormValue TFormValue::Int(std::int64_t value) {
    TFormValue v;
    v.Integer = value;
    if (value >= INT8_MIN && value <= INT8_MAX) v.Type = TFormValueType::vaInt8;
    else if (value >= INT16_MIN && value <= INT16_MAX) v.Type = TFormValueType::vaInt16;
    else if (value >= INT32_MIN && value <= INT32_MAX) v.Type = TFormValueType::vaInt32;
    else v.Type = TFormValueType::vaInt64;
    return v;
}

TFormValue TFormValue::Bool(bool value) {
    TFormValue v;
    v.Type = value ? TFormValueType::vaTrue : TFormValueType::vaFalse;
    return v;
}

TFormValue TFormValue::String(std::string text) {
    TFormValue v;
    v.Type = text.size() > 255 ? TFormValueType::vaLString : TFormValueType::vaString;
    v.Text = std::move(text);
    return v;
}

TFormValue TFormValue::Ident(std::string name) {
    TFormValue v;
    v.Type = TFormValueType::vaIdent;
    v.Text = std::move(name);
    return v;
}

TFormValue TFormValue::WideString(std::u16string text) {
    TFormValue v;
    v.Type = TFormValueType::vaWString;
    v.Wide = std::move(text);
    return v;
}

TFormValue TFormValue::Binary(std::vector<std::uint8_t> bytes) {
    TFormValue v;
    v.Type = TFormValueType::vaBinary;
    v.Bytes = std::move(bytes);
    return v;
}

TFormValue TFormValue::SetOf(std::vector<std::string> names) {
    TFormValue v;
    v.Type = TFormValueType::vaSet;
    v.Set = std::move(names);
    return v;
}

bool TFormValue::operator==(const TFormValue& o) const {
    return Type == o.Type && Integer == o.Integer && Text == o.Text && Wide == o.Wide &&
           Bytes == o.Bytes && Set == o.Set && List == o.List && Items == o.Items;
}

const TFormProperty* TFormObject::FindProperty(std::string_view name) const {
    for (const TFormProperty& p : Properties)
        if (skIniSameName(p.Name, name)) return &p;
    return nullptr;
}

const TFormObject* TFormObject::FindObject(std::string_view name) const {
    if (skIniSameName(Name, name)) return this;
    for (const TFormObject& child : Children)
        if (const TFormObject* found = child.FindObject(name)) return found;
    return nullptr;
}

bool TFormObject::operator==(const TFormObject& o) const {
    return Flags == o.Flags && ChildPos == o.ChildPos && ClassName == o.ClassName && Name == o.Name &&
           Properties == o.Properties && Children == o.Children;
}

TFormObject ReadFormData(const std::uint8_t* data, std::size_t size) {
    if (!data) size = 0;
    static const std::uint8_t kNone = 0;
    return TFormReader(data ? data : &kNone, size).ReadRoot();
}

TFormObject ReadFormData(const std::vector<std::uint8_t>& data) { return ReadFormData(data.data(), data.size()); }

std::vector<std::uint8_t> WriteFormData(const TFormObject& root) {
    TFormWriter w;
    w.Out.assign(kSignature, kSignature + sizeof kSignature);
    w.Object(root);
    return std::move(w.Out);
}

std::vector<std::uint8_t> FindCompressedData(const std::uint8_t* data, std::size_t size,
                                             std::string_view objectName) {
    TFormObject root = ReadFormData(data, size);
    const TFormObject* owner = nullptr;
    if (objectName.empty()) {
        owner = FindWithCompressedData(root);
        if (!owner) throw EFormDataError("Form data holds no \"CompressedData\" property");
    } else {
        owner = root.FindObject(objectName);
        if (!owner) throw EFormDataError("Form data has no object named \"" + std::string(objectName) + "\"");
    }
    const TFormProperty* p = owner->FindProperty(kCompressedData);
    if (!p) throw EFormDataError("Object \"" + owner->Name + "\" has no \"CompressedData\" property");
    if (p->Value.Type != TFormValueType::vaBinary)
        throw EFormDataError("\"CompressedData\" of \"" + owner->Name + "\" is not raw data (value type " +
                             std::to_string(static_cast<int>(p->Value.Type)) + ")");
    return p->Value.Bytes;
}

}  // namespace numbrook
