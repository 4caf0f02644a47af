// Form data: the binary form description of a window and its components, as
// the program keeps it in the resource TCALCFORM. The stored skin travels in
// it as the raw-data property "CompressedData" of the stored-skin component.
//
// Layout, all integers little-endian:
//   "NBF1"                       signature
//   object:
//     prefix        optional byte 0xF0 | flags (1 inherited, 2 child position,
//                   4 inline); with the child-position flag an integer value
//                   (type byte + integer) follows
//     class name    short string: length byte + characters
//     object name   short string
//     properties    name (short string) + value, until an empty name (byte 0)
//     children      objects, until byte 0
//   value: a type byte (TFormValueType), then
//     0 null: ends a list          1 list: values until null
//     2/3/4 int8/int16/int32        19 int64
//     5 extended: 10 bytes          15 single: 4   16 currency: 8
//     17 date: 8                    21 double: 8
//     6 string, 7 ident: length byte + characters
//     12 long string, 20 UTF-8 string: int32 count + bytes
//     18 wide string: int32 count of UTF-16 units + 2 bytes each
//     8 false, 9 true, 13 nil: nothing
//     10 raw data: int32 count + the bytes
//     11 set: element names (short strings) until an empty one
//     14 collection: items until null; an item is an optional integer value
//        (its order), then list (1), its properties, null
//
// The reader checks every count against the bytes that remain, limits
// nesting, and reports damage with EFormDataError naming the byte offset; it
// never reads outside the buffer. Bytes after the root object are ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace numbrook {

class EFormDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TFormValueType : std::uint8_t {
  vaNull = 0,
  vaList,
  vaInt8,
  vaInt16,
  vaInt32,
  vaExtended,
  vaString,
  vaIdent,
  vaFalse,
  vaTrue,
  vaBinary,
  vaSet,
  vaLString,
  vaNil,
  vaCollection,
  vaSingle,
  vaCurrency,
  vaDate,
  vaWString,
  vaInt64,
  vaUTF8String,
  vaDouble
};

// Deeper lists, collections or child objects than this are refused: a hostile
// description must not exhaust the stack.
constexpr int kMaxFormNesting = 64;

struct TFormProperty;
struct TFormCollectionItem;

struct TFormValue {
  TFormValueType Type = TFormValueType::vaNull;
  std::int64_t Integer = 0;                // integer types
  std::string Text;                        // string, ident, long and UTF-8 strings
  std::u16string Wide;                     // wide string
  std::vector<std::uint8_t> Bytes;         // raw data; the stored bytes of the floating types
  std::vector<std::string> Set;            // set elements
  std::vector<TFormValue> List;            // list elements
  std::vector<TFormCollectionItem> Items;  // collection items

  static TFormValue Int(std::int64_t value);  // smallest integer type that holds it
  static TFormValue Bool(bool value);
  static TFormValue String(std::string text);
  static TFormValue Ident(std::string name);
  static TFormValue WideString(std::u16string text);
  static TFormValue Binary(std::vector<std::uint8_t> bytes);
  static TFormValue SetOf(std::vector<std::string> names);

  bool operator==(const TFormValue& other) const;
  bool operator!=(const TFormValue& other) const { return !(*this == other); }
};

struct TFormProperty {
  std::string Name;  // dotted for nested objects ("Font.Height")
  TFormValue Value;
  bool operator==(const TFormProperty& other) const { return Name == other.Name && Value == other.Value; }
};

struct TFormCollectionItem {
  bool HasOrder = false;
  TFormValue Order;  // an integer value when HasOrder
  std::vector<TFormProperty> Properties;
  bool operator==(const TFormCollectionItem& other) const {
    return HasOrder == other.HasOrder && (!HasOrder || Order == other.Order) && Properties == other.Properties;
  }
};

struct TFormObject {
  std::uint8_t Flags = 0;  // filer flags of the prefix; 0 = no prefix
  TFormValue ChildPos;     // with flag 2
  std::string ClassName;
  std::string Name;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;

  // Property names match without regard to ASCII letter case, as the
  // framework looks them up.
  const TFormProperty* FindProperty(std::string_view name) const;
  // This object or the first descendant (depth first) of that name.
  const TFormObject* FindObject(std::string_view name) const;

  TFormObject& Add(std::string name, TFormValue value) {
    Properties.push_back({std::move(name), std::move(value)});
    return *this;
  }

  bool operator==(const TFormObject& other) const;
};

// Parses a whole form description. Throws EFormDataError.
TFormObject ReadFormData(const std::uint8_t* data, std::size_t size);
TFormObject ReadFormData(const std::vector<std::uint8_t>& data);

// The form description of root, signature included. Throws EFormDataError
// for what the layout cannot hold (a name longer than 255 bytes, a count
// beyond 32 bits, a value of a type with no payload of its kind).
std::vector<std::uint8_t> WriteFormData(const TFormObject& root);

// The bytes of the raw-data property "CompressedData": of the named object,
// or, when objectName is empty, of the first object (depth first) that has
// one. Throws EFormDataError when the description is damaged (the whole of
// it is checked as ReadFormData checks it, but no tree is built), when there
// is no such property, or when it is not raw data.
std::vector<std::uint8_t> FindCompressedData(const std::uint8_t* data, std::size_t size,
                                             std::string_view objectName = {});

}  // namespace numbrook
