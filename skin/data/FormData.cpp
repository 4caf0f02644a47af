/*
 * Reads and writes form data: a signature, then one object. Each object has an optional flag byte
 * and child position, class and object names as length-prefixed strings, properties ended by an
 * empty name, and children ended by a zero byte. TFormReader walks this grammar recursively with
 * one byte cursor that never passes the end. TFormReader<true> builds TFormObject trees for
 * ReadFormData; TFormReader<false> records only where one "CompressedData" raw value lies, for
 * FindCompressedData. TFormWriter emits the same grammar and refuses trees the reader would read
 * back differently. The TFormValue and TFormObject helpers build, compare and search trees.
 */
#include "skin/data/FormData.h"
#include "skin/data/SkinIni.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace numbrook {

namespace {

// These four bytes are checked at offset 0 by ReadRoot and written first by WriteFormData.
constexpr char kSignature[4] = {'N', 'B', 'F', '1'};
// An object whose first byte has all four high bits set starts with a flag byte; the low four bits
// hold the flags.
constexpr std::uint8_t kPrefixMask = 0xF0;
// When this flag is set, an integer child-position value follows the flag byte.
constexpr std::uint8_t kFlagChildPos = 0x02;
constexpr std::string_view kCompressedData = "CompressedData";

// These are the only types accepted for child positions and collection-item orders, by both the
// reader and the writer.
bool IsInteger(TFormValueType t) {
  return t == TFormValueType::vaInt8 || t == TFormValueType::vaInt16 || t == TFormValueType::vaInt32 ||
         t == TFormValueType::vaInt64;
}

// Size of the fixed payload of the floating and date types.
std::size_t FixedSize(TFormValueType t) {
  // The floating and date types carry a fixed number of raw bytes. Any other type gives 0, and
  // FixedSize is only consulted for these five.
  switch (t) {
    case TFormValueType::vaExtended: return 10;
    case TFormValueType::vaSingle: return 4;
    case TFormValueType::vaCurrency:
    case TFormValueType::vaDate:
    case TFormValueType::vaDouble: return 8;
    default: return 0;
  }
}

// What scanning for the "CompressedData" property finds: its owner, and
// the property's type and place in the data.
struct TCompressedDataScan {
  std::string_view Wanted;  // the owner's name; empty: the first object with the property
  bool HasOwner = false;
  std::size_t Owner = 0;  // objects count from 0 in the order of a depth-first search
  std::string OwnerName;
  // At and Size are copied from the reader's last raw data, so they describe this property only
  // when Type is vaBinary; FindCompressedData checks that before using them.
  bool HasProperty = false;
  TFormValueType Type = TFormValueType::vaNull;
  std::size_t At = 0, Size = 0;  // of raw data
};

// Reads form data. Building, it makes the whole tree. Scanning, it checks
// every byte the same way, with the same errors, but keeps only what
// FindCompressedData needs, so the program that only looks up its skin
// carries none of the tree's code.
template <bool Build>
class TFormReader {
 public:
  using Value = std::conditional_t<Build, TFormValue, TFormValueType>;
  using Object = std::conditional_t<Build, TFormObject, void>;
  using Item = std::conditional_t<Build, TFormCollectionItem, void>;

  // data must point at size readable bytes. The public entry points replace a null pointer with a
  // one-byte dummy and size 0, which fails on the signature.
  TFormReader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

  Object ReadRoot() {
    // A short or wrong signature fails at once. ReadRoot reads exactly one object and leaves any
    // bytes after it unread.
    if (FSize < sizeof kSignature || std::memcmp(FData, kSignature, sizeof kSignature) != 0) Fail("no form signature");
    FPos = sizeof kSignature;
    return ReadObject(0);
  }

  // Public so that FindCompressedData can set Wanted before ReadRoot and read the findings
  // afterwards.
  TCompressedDataScan Scan;  // scanning only

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    // The message carries FPos. Callers rewind FPos to the start of the bad item first, so the
    // byte number points at it.
    throw EFormDataError("Invalid form data: " + what + " at byte " + std::to_string(FPos));
  }

  void Need(std::size_t count, const char* what) const {
    // Comparing with FSize - FPos cannot wrap around, because every advance of FPos is checked
    // here, by Count, or by a PeekByte just before; so FPos never passes FSize.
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
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    for (std::size_t i = 0; i < bytes; ++i) v |= std::uint64_t(FData[FPos + i]) << (8 * i);
    FPos += bytes;
    return v;
  }
  // A 32-bit count that must be non-negative and fit in the remaining data
  // at `unit` bytes per element.
  std::size_t Count(std::size_t unit, const char* what) {
    std::size_t at = FPos;
    // The count is read as signed, so 0xFFFFFFFF is -1 and fails, with FPos rewound to the count's
    // first byte.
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
  std::string_view BytesView(std::size_t count, const char* what) {
    Need(count, what);
    std::string_view s(reinterpret_cast<const char*>(FData + FPos), count);
    FPos += count;
    return s;
  }
  // Building keeps the text; scanning only looks at it.
  auto Text(std::size_t count, const char* what) {
    if constexpr (Build)
      return Bytes(count, what);
    else
      return BytesView(count, what);
  }
  // One length byte (0..255) followed by that many bytes. Length 0 gives an empty string, which
  // ends property lists and sets.
  auto ShortString(const char* what) { return Text(Byte(what), what); }

  void Enter(int depth) const {
    // Depth grows by one for each nested value, collection item, property list and child object,
    // so deep input fails here instead of recursing without bound.
    if (depth >= kMaxFormNesting) Fail("nesting deeper than " + std::to_string(kMaxFormNesting));
  }

  static TFormValueType TypeOf(const Value& v) {
    if constexpr (Build)
      return v.Type;
    else
      return v;
  }

  // Reads one type byte and its payload. Building fills a TFormValue; scanning returns only the
  // type. Integers are sign-extended to 64 bits, so vaInt8 with byte 0xFF gives -1.
  Value ReadValue(int depth) {
    Enter(depth);
    std::size_t at = FPos;
    std::uint8_t type = Byte("a value");
    Value v{};
    if constexpr (Build)
      v.Type = static_cast<TFormValueType>(type);
    else
      v = static_cast<TFormValueType>(type);
    std::int64_t integer = 0;
    switch (static_cast<TFormValueType>(type)) {
      case TFormValueType::vaNull:
      case TFormValueType::vaFalse:
      case TFormValueType::vaTrue:
      case TFormValueType::vaNil: break;
      case TFormValueType::vaList:
        // A zero byte ends the list, so no element can start with one; the writer refuses null
        // elements inside lists.
        while (PeekByte("a list") != 0) {
          auto element = ReadValue(depth + 1);
          if constexpr (Build) v.List.push_back(std::move(element));
        }
        // Steps over the list's zero terminator, which PeekByte has already checked.
        ++FPos;
        break;
      case TFormValueType::vaInt8: integer = static_cast<std::int8_t>(Unsigned(1, "an integer")); break;
      case TFormValueType::vaInt16: integer = static_cast<std::int16_t>(Unsigned(2, "an integer")); break;
      case TFormValueType::vaInt32: integer = static_cast<std::int32_t>(Unsigned(4, "an integer")); break;
      case TFormValueType::vaInt64: integer = static_cast<std::int64_t>(Unsigned(8, "an integer")); break;
      case TFormValueType::vaExtended:
      case TFormValueType::vaSingle:
      case TFormValueType::vaCurrency:
      case TFormValueType::vaDate:
      case TFormValueType::vaDouble: {
        // Floating and date payloads are kept as raw bytes, not converted.
        auto raw = Text(FixedSize(static_cast<TFormValueType>(type)), "a number");
        if constexpr (Build) v.Bytes.assign(raw.begin(), raw.end());
        break;
      }
      case TFormValueType::vaString:
      case TFormValueType::vaIdent: {
        auto text = ShortString("a string");
        if constexpr (Build) v.Text = std::move(text);
        break;
      }
      case TFormValueType::vaLString:
      case TFormValueType::vaUTF8String: {
        std::size_t n = Count(1, "a string");
        auto text = Text(n, "a string");
        if constexpr (Build) v.Text = std::move(text);
        break;
      }
      case TFormValueType::vaWString: {
        std::size_t n = Count(2, "a wide string");
        if constexpr (Build) {
          v.Wide.resize(n);
          for (std::size_t i = 0; i < n; ++i) v.Wide[i] = static_cast<char16_t>(Unsigned(2, "a wide string"));
        } else {
          // Scanning skips wide strings without decoding them.
          FPos += 2 * n;  // Count has checked that they are there
        }
        break;
      }
      case TFormValueType::vaBinary: {
        std::size_t n = Count(1, "raw data");
        if constexpr (Build) v.Bytes.assign(FData + FPos, FData + FPos + n);
        // Every raw value overwrites these fields. ReadProperties reads them right after
        // ReadValue, so they belong to the property just read whenever its type is vaBinary.
        FLastBinaryAt = FPos;
        FLastBinarySize = n;
        FPos += n;
        break;
      }
      case TFormValueType::vaSet:
        for (;;) {
          // A set is a series of short strings ended by an empty one.
          auto name = ShortString("a set");
          if (name.empty()) break;
          if constexpr (Build) v.Set.push_back(std::move(name));
        }
        break;
      case TFormValueType::vaCollection:
        while (PeekByte("a collection") != 0) {
          if constexpr (Build)
            v.Items.push_back(ReadItem(depth + 1));
          else
            ReadItem(depth + 1);
        }
        ++FPos;
        break;
      // FPos is rewound so the error names the byte of the unknown type.
      default: FPos = at; Fail("unknown value type " + std::to_string(type));
    }
    if constexpr (Build) v.Integer = integer;
    return v;
  }

  Item ReadItem(int depth) {
    Enter(depth);
    // A collection item is an optional integer order value, then a vaList byte, then its
    // properties.
    const bool hasOrder = IsInteger(static_cast<TFormValueType>(PeekByte("a collection item")));
    Value order{};
    if (hasOrder) order = ReadValue(depth + 1);
    if (Byte("a collection item") != static_cast<std::uint8_t>(TFormValueType::vaList)) {
      // Steps back so the error points at the wrong byte, not past it.
      --FPos;
      Fail("collection item without its property list");
    }
    if constexpr (Build) {
      TFormCollectionItem item;
      item.HasOrder = hasOrder;
      item.Order = std::move(order);
      ReadProperties(item.Properties, depth + 1);
      return item;
    } else {
      // Item properties are never offered to the scan as belonging to an object.
      ReadProperties(kNoObject, depth + 1);
    }
  }

  // Scanning: the properties of a collection item belong to no object.
  static constexpr std::size_t kNoObject = SIZE_MAX;

  // Building: into the list. Scanning: a property of object number `object`
  // is offered to the scan.
  template <typename Into>
  void ReadProperties(Into&& into, int depth) {
    for (;;) {
      auto name = ShortString("a property name");
      if (name.empty()) return;
      if constexpr (Build) {
        into.push_back({std::move(name), ReadValue(depth)});
      } else {
        const std::size_t object = into;
        // The property is wanted only if no match has been found yet, and either its object is the
        // chosen owner or no owner name was given. Names are compared with skIniSameName.
        const bool wanted = object != kNoObject && !Scan.HasProperty &&
                            (Scan.HasOwner ? Scan.Owner == object : Scan.Wanted.empty()) &&
                            skIniSameName(name, kCompressedData);
        // The value is read in every case, to move past it and to check it.
        const TFormValueType type = ReadValue(depth);
        if (wanted) {
          // With no name wanted, the first object holding the property becomes the owner.
          if (!Scan.HasOwner) {
            Scan.HasOwner = true;
            Scan.Owner = object;
            Scan.OwnerName = FObjectName;
          }
          Scan.HasProperty = true;
          Scan.Type = type;
          Scan.At = FLastBinaryAt;
          Scan.Size = FLastBinarySize;
        }
      }
    }
  }

  Object ReadObject(int depth) {
    Enter(depth);
    std::uint8_t flags = 0;
    Value childPos{};
    std::uint8_t first = PeekByte("an object");
    // The flag byte is consumed only when its high nibble is all ones; otherwise that byte starts
    // the class name.
    if ((first & kPrefixMask) == kPrefixMask) {
      ++FPos;
      flags = first & 0x0F;
      if (flags & kFlagChildPos) {
        std::size_t at = FPos;
        childPos = ReadValue(depth + 1);
        // A non-integer child position fails, with FPos back at the value's type byte.
        if (!IsInteger(TypeOf(childPos))) {
          FPos = at;
          Fail("child position is not an integer");
        }
      }
    }
    auto className = ShortString("a class name");
    // The class name must be non-empty; the object name may be empty.
    if (className.empty()) Fail("object without a class name");
    auto name = ShortString("an object name");
    if constexpr (Build) {
      TFormObject obj;
      obj.Flags = flags;
      obj.ChildPos = std::move(childPos);
      obj.ClassName = std::move(className);
      obj.Name = std::move(name);
      ReadProperties(obj.Properties, depth + 1);
      while (PeekByte("an object's children") != 0) obj.Children.push_back(ReadObject(depth + 1));
      ++FPos;
      return obj;
    } else {
      // Objects are numbered in the order they begin, depth-first. FObjectName is overwritten on
      // entering each child, but this object's properties are read before its children, so the
      // name is still its own while they are scanned.
      const std::size_t object = FObjects++;
      FObjectName.assign(name.data(), name.size());
      // Only the first object with the wanted name counts. If it lacks the property, HasProperty
      // stays false even when a later object has it.
      if (!Scan.HasOwner && !Scan.Wanted.empty() && skIniSameName(name, Scan.Wanted)) {
        Scan.HasOwner = true;
        Scan.Owner = object;
        Scan.OwnerName = FObjectName;
      }
      ReadProperties(object, depth + 1);
      while (PeekByte("an object's children") != 0) ReadObject(depth + 1);
      ++FPos;
    }
  }

  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
  // Scanning: the raw data read last, the objects begun so far and the
  // name of the one whose properties are being read.
  std::size_t FLastBinaryAt = 0, FLastBinarySize = 0;
  std::size_t FObjects = 0;
  std::string FObjectName;
};

// Emits the grammar TFormReader reads into Out. WriteFormData puts the signature there first, and
// Object then writes one object with everything below it.
class TFormWriter {
 public:
  std::vector<std::uint8_t> Out;

  void Object(const TFormObject& obj) {
    // The flag byte is written only when Flags is non-zero, and only its low four bits are kept.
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
    // The reader stores short strings with one length byte, so longer names are refused instead of
    // cut short.
    if (s.size() > 255) Fail("name longer than 255 bytes: " + s.substr(0, 32) + "...");
    Byte(static_cast<std::uint8_t>(s.size()));
    Raw(s.data(), s.size());
  }
  void Count(std::size_t n) {
    // The reader treats counts as signed 32-bit numbers, so anything above INT32_MAX is refused.
    if (n > std::size_t(std::numeric_limits<std::int32_t>::max())) Fail("more than 2 GiB in one value");
    Le(n, 4);
  }
  void Properties(const std::vector<TFormProperty>& props) {
    for (const TFormProperty& p : props) {
      // An empty name would end the property list on reading, so it is refused.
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
      case TFormValueType::vaNil: break;
      case TFormValueType::vaList:
        for (const TFormValue& e : v.List) {
          // The reader ends a list at the first zero byte, so null elements are refused.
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
        // The reader takes exactly FixedSize bytes, so any other length is refused.
        if (v.Bytes.size() != FixedSize(v.Type)) Fail("number of the wrong size");
        Raw(v.Bytes.data(), v.Bytes.size());
        break;
      case TFormValueType::vaString:
      case TFormValueType::vaIdent: ShortString(v.Text); break;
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
          // An empty element would end the set on reading, so it is refused.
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
          // Every item gets the vaList marker that ReadItem requires after the optional order.
          Type(TFormValueType::vaList);
          Properties(item.Properties);
        }
        Byte(0);
        break;
      default: Fail("unknown value type " + std::to_string(static_cast<int>(v.Type)));
    }
  }
};

}  // namespace

TFormValue TFormValue::Int(std::int64_t value) {
  TFormValue v;
  v.Integer = value;
  // Picks the smallest integer type that holds the value: -128 gives vaInt8, 200 gives vaInt16,
  // and 40000 gives vaInt32.
  if (value >= INT8_MIN && value <= INT8_MAX)
    v.Type = TFormValueType::vaInt8;
  else if (value >= INT16_MIN && value <= INT16_MAX)
    v.Type = TFormValueType::vaInt16;
  else if (value >= INT32_MIN && value <= INT32_MAX)
    v.Type = TFormValueType::vaInt32;
  else
    v.Type = TFormValueType::vaInt64;
  return v;
}

TFormValue TFormValue::Bool(bool value) {
  TFormValue v;
  v.Type = value ? TFormValueType::vaTrue : TFormValueType::vaFalse;
  return v;
}

TFormValue TFormValue::String(std::string text) {
  TFormValue v;
  // Texts up to 255 bytes fit a short string; 256 bytes or more switch to vaLString's 32-bit
  // count.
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
  // Compares every member, including those the type does not use.
  return Type == o.Type && Integer == o.Integer && Text == o.Text && Wide == o.Wide && Bytes == o.Bytes &&
         Set == o.Set && List == o.List && Items == o.Items;
}

const TFormProperty* TFormObject::FindProperty(std::string_view name) const {
  // Returns the first property whose name matches under skIniSameName, or null.
  for (const TFormProperty& p : Properties)
    if (skIniSameName(p.Name, name)) return &p;
  return nullptr;
}

const TFormObject* TFormObject::FindObject(std::string_view name) const {
  // Searches this object first, then its children depth-first, and returns the first match.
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
  // A null pointer is read as empty input, which fails with "no form signature".
  if (!data) size = 0;
  static const std::uint8_t kNone = 0;
  return TFormReader<true>(data ? data : &kNone, size).ReadRoot();
}

TFormObject ReadFormData(const std::vector<std::uint8_t>& data) { return ReadFormData(data.data(), data.size()); }

std::vector<std::uint8_t> WriteFormData(const TFormObject& root) {
  TFormWriter w;
  w.Out.assign(kSignature, kSignature + sizeof kSignature);
  w.Object(root);
  return std::move(w.Out);
}

std::vector<std::uint8_t> FindCompressedData(const std::uint8_t* data, std::size_t size, std::string_view objectName) {
  if (!data) size = 0;
  static const std::uint8_t kNone = 0;
  TFormReader<false> reader(data ? data : &kNone, size);
  reader.Scan.Wanted = objectName;
  // The whole data is checked as it is scanned, so malformed form data fails even when the
  // property comes before the bad bytes.
  reader.ReadRoot();
  const TCompressedDataScan& found = reader.Scan;
  // With no owner found, the message depends on whether a name was asked for.
  if (!found.HasOwner) {
    if (objectName.empty()) throw EFormDataError("Form data holds no \"CompressedData\" property");
    throw EFormDataError("Form data has no object named \"" + std::string(objectName) + "\"");
  }
  if (!found.HasProperty) throw EFormDataError("Object \"" + found.OwnerName + "\" has no \"CompressedData\" property");
  if (found.Type != TFormValueType::vaBinary)
    throw EFormDataError("\"CompressedData\" of \"" + found.OwnerName + "\" is not raw data (value type " +
                         std::to_string(static_cast<int>(found.Type)) + ")");
  // At and Size passed Count's bounds check during the scan, so the copy stays inside data.
  return std::vector<std::uint8_t>(data + found.At, data + found.At + found.Size);
}

}  // namespace numbrook
