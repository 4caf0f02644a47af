/*
 * Tests the binary form-data writer, the reader and the finder for a "CompressedData" property. A
 * sample tree from Sample is written with WriteFormData, read back with ReadFormData and compared,
 * both as trees and as bytes. Hand-built byte strings pin the exact text and byte offset of each
 * reader error. Truncated and byte-flipped copies check that every failure surfaces as
 * EFormDataError. A tree-walking oracle built on ReadFormData checks that FindCompressedData,
 * which checks and searches in one pass, gives the same answer for every such copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "skin/data/FormData.h"

using namespace numbrook;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the characters as raw bytes with no terminator, so Of("NBF1") is exactly four bytes.
Bytes Of(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Joins the pieces in the given order; the damaged-data cases use it to lay out length bytes,
// names and values by hand.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Sets the stored bytes directly instead of going through a typed constructor, so tests can fill
// floating-point types with arbitrary patterns and also build values of a wrong size or an unknown
// type for the writer to refuse.
TFormValue Raw(TFormValueType t, Bytes b) {
  TFormValue v;
  v.Type = t;
  v.Bytes = std::move(b);
  return v;
}

// A window with a nested child, a stored skin and one property of every value
// type, so that a round trip exercises the whole layout.
TFormObject Sample(const Bytes& block) {
  TFormObject form;
  form.ClassName = "TCalcForm";
  form.Name = "CalcForm";
  TFormValue list;
  list.Type = TFormValueType::vaList;
  // One list holding three different value types, so nested values of mixed types are covered.
  list.List = {TFormValue::Int(1), TFormValue::String("two"), TFormValue::Bool(true)};
  TFormValue coll;
  coll.Type = TFormValueType::vaCollection;
  // The first item has no order value and the second has one, so both item shapes go through the
  // writer and the reader.
  TFormCollectionItem first, second;
  first.Properties = {{"Name", TFormValue::String("skSkin0")}};
  second.HasOrder = true;
  second.Order = TFormValue::Int(7);
  second.Properties = {{"Skin", TFormValue::Binary({3, 0, 0, 0})}};
  coll.Items = {first, second};
  TFormValue utf8;
  utf8.Type = TFormValueType::vaUTF8String;
  // The UTF-8 bytes go straight into Text with no conversion step.
  utf8.Text = "\xE6\x9F\x9A";
  TFormValue nil;
  nil.Type = TFormValueType::vaNil;
  // The integers are picked so that each needs a different width: -128 still fits 8 bits, 222 does
  // not but fits 16, -70000 needs 32 and 2^40 needs 64. The 300-character "Long" string is longer
  // than 255. The first test checks the type chosen for each.
  form.Add("Int8", TFormValue::Int(-128))
      .Add("Int16", TFormValue::Int(222))
      .Add("Int32", TFormValue::Int(-70000))
      .Add("Int64", TFormValue::Int(std::int64_t(1) << 40))
      .Add("Extended", Raw(TFormValueType::vaExtended, Bytes(10, 0x3F)))
      .Add("Single", Raw(TFormValueType::vaSingle, Bytes(4, 1)))
      .Add("Currency", Raw(TFormValueType::vaCurrency, Bytes(8, 2)))
      .Add("Date", Raw(TFormValueType::vaDate, Bytes(8, 3)))
      .Add("Double", Raw(TFormValueType::vaDouble, Bytes(8, 4)))
      .Add("Caption", TFormValue::WideString(u"\u67DA\u77F3 "))
      .Add("Short", TFormValue::String("skin.ini"))
      .Add("Long", TFormValue::String(std::string(300, 'x')))
      .Add("Utf8", utf8)
      .Add("Color", TFormValue::Ident("clBtnFace"))
      .Add("Off", TFormValue::Bool(false))
      .Add("Nil", nil)
      .Add("Icons", TFormValue::SetOf({"biSystemMenu", "biRollUp"}))
      .Add("Empty", TFormValue::SetOf({}))
      .Add("List", list)
      .Add("Skins", coll);
  TFormObject panel;
  panel.ClassName = "TPanel";
  panel.Name = "Panel1";
  // A nonzero Flags value and a ChildPos on the panel make the round trip cover an object that
  // carries both.
  panel.Flags = 0x02;
  panel.ChildPos = TFormValue::Int(3);
  TFormObject memo;
  memo.ClassName = "TMemo";
  memo.Name = "Memo1";
  // A dotted property name is stored as one plain name.
  memo.Add("Font.Height", TFormValue::Int(-16));
  panel.Children.push_back(memo);
  TFormObject stored;
  stored.ClassName = "TskCompressedStoredSkin";
  stored.Name = "Mosphere";
  // The stored skin is the last child, and CompressedData is its last property; later tests reach
  // it as Children.back().Properties.back(), so this order must stay.
  stored.Add("FileName", TFormValue::String("skin.ini")).Add("CompressedData", TFormValue::Binary(block));
  form.Children = {panel, stored};
  return form;
}

// Five bytes, so the count written before the block is 5.
const Bytes kBlock = {0x78, 0xDA, 0x01, 0x02, 0x03};

}  // namespace

TEST(FormData, RoundTripKeepsEveryValueType) {
  TFormObject form = Sample(kBlock);
  // The first four bytes must be the "NBF1" signature.
  Bytes bytes = WriteFormData(form);
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Of("NBF1"));
  TFormObject back = ReadFormData(bytes);
  // Two checks: the tree read back equals the original, and writing it again gives identical
  // bytes, so neither direction drops or reorders anything.
  EXPECT_TRUE(back == form);
  EXPECT_EQ(WriteFormData(back), bytes);
  // the smallest integer type that holds the value is chosen
  EXPECT_EQ(back.FindProperty("Int8")->Value.Type, TFormValueType::vaInt8);
  EXPECT_EQ(back.FindProperty("Int16")->Value.Type, TFormValueType::vaInt16);
  EXPECT_EQ(back.FindProperty("Int32")->Value.Type, TFormValueType::vaInt32);
  EXPECT_EQ(back.FindProperty("Int64")->Value.Type, TFormValueType::vaInt64);
  EXPECT_EQ(back.FindProperty("Long")->Value.Type, TFormValueType::vaLString);
}

TEST(FormData, CompressedDataIsStoredAsNameTypeTenCountAndBytes) {
  Bytes bytes = WriteFormData(Sample(kBlock));
  // The expected layout is the name's length byte 14, the 14-character name, value type byte 10,
  // the block length 5 as four little-endian bytes, then the block itself. It may appear anywhere
  // in the stream.
  Bytes expected = Concat({{14}, Of("CompressedData"), {10, 5, 0, 0, 0}, kBlock});
  auto at = std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end());
  EXPECT_NE(at, bytes.end());
}

TEST(FormData, FindCompressedDataByObjectOrFirstFound) {
  Bytes bytes = WriteFormData(Sample(kBlock));
  // With no object name the first CompressedData found is returned; with a name, the lookup
  // ignores case.
  EXPECT_EQ(FindCompressedData(bytes.data(), bytes.size()), kBlock);
  EXPECT_EQ(FindCompressedData(bytes.data(), bytes.size(), "Mosphere"), kBlock);
  EXPECT_EQ(FindCompressedData(bytes.data(), bytes.size(), "mosphere"), kBlock);  // names ignore case

  // an empty block is a valid property value
  Bytes empty = WriteFormData(Sample({}));
  EXPECT_EQ(FindCompressedData(empty.data(), empty.size(), "Mosphere"), Bytes());
}

// Each case changes a fresh sample, writes it, and expects this exact message. In the last case
// the value becomes the short string "x", and the message reports its type byte 6.
TEST(FormData, MissingOrMistypedCompressedDataIsReported) {
  struct Case {
    const char* what;
    std::function<void(TFormObject&)> change;
    const char* object;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no such object", [](TFormObject&) {}, "skSkinData1", "Form data has no object named \"skSkinData1\""},
      {"object without it", [](TFormObject&) {}, "Memo1", "Object \"Memo1\" has no \"CompressedData\" property"},
      {"nowhere", [](TFormObject& f) { f.Children.pop_back(); }, "", "Form data holds no \"CompressedData\" property"},
      {"not raw data", [](TFormObject& f) { f.Children.back().Properties.back().Value = TFormValue::String("x"); },
       "Mosphere", "\"CompressedData\" of \"Mosphere\" is not raw data (value type 6)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFormObject form = Sample(kBlock);
    c.change(form);
    Bytes bytes = WriteFormData(form);
    try {
      FindCompressedData(bytes.data(), bytes.size(), c.object);
      ADD_FAILURE() << "no error";
    } catch (const EFormDataError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(FormData, DamagedDataGivesAClearErrorWithItsOffset) {
  // Signature, then class name "TForm" after its length byte 5, then object name "F1" after its
  // length byte 2: 4+1+5+1+2 = 13 bytes. The first property's length byte is therefore at 13, its
  // name "A" at 14 and its value type byte at 15, which is where the "unknown value type 22"
  // offset points.
  const Bytes header = Concat({Of("NBF1"), {5}, Of("TForm"), {2}, Of("F1")});
  struct Case {
    const char* what;
    Bytes data;
    std::string message;
  };
  // In the raw-data cases the count occupies bytes 16 to 19 and the data starts at 20. A count of
  // 65535 with only two bytes left fails at 20; a count of 0xFFFFFFFF reads as -1 and fails at the
  // count itself, byte 16. In the child-position case, byte 6 is the type the writer gave a short
  // string in the test above, which is not an integer type. In the last two cases the reader looks
  // for a next name at 16 and for children at 14.
  const std::vector<Case> cases = {
      {"empty", {}, "Invalid form data: no form signature at byte 0"},
      {"wrong signature", Concat({Of("TPF1"), {0}}), "Invalid form data: no form signature at byte 0"},
      {"no class name", Concat({Of("NBF1"), {0}}), "Invalid form data: object without a class name at byte 5"},
      {"name runs past the end", Concat({Of("NBF1"), {9}, Of("TFo")}),
       "Invalid form data: data ends inside a class name at byte 5"},
      {"unknown value type", Concat({header, {1}, Of("A"), {22}}),
       "Invalid form data: unknown value type 22 at byte 15"},
      {"raw data longer than the rest", Concat({header, {1}, Of("A"), {10, 0xFF, 0xFF, 0, 0, 1, 2}}),
       "Invalid form data: data ends inside raw data at byte 20"},
      {"negative raw data count", Concat({header, {1}, Of("A"), {10, 0xFF, 0xFF, 0xFF, 0xFF}}),
       "Invalid form data: negative length of raw data at byte 16"},
      {"wide string count past the end", Concat({header, {1}, Of("A"), {18, 0, 0, 0, 0x40}}),
       "Invalid form data: data ends inside a wide string at byte 20"},
      {"collection item without its list", Concat({header, {1}, Of("A"), {14, 2, 1, 6}}),
       "Invalid form data: collection item without its property list at byte 18"},
      {"child position that is no integer", Concat({Of("NBF1"), {0xF2, 6, 1}, Of("x"), {5}, Of("TForm")}),
       "Invalid form data: child position is not an integer at byte 5"},
      {"properties never end", Concat({header, {1}, Of("A"), {8}}),
       "Invalid form data: data ends inside a property name at byte 16"},
      {"children never end", Concat({header, {0}}),
       "Invalid form data: data ends inside an object's children at byte 14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadFormData(c.data);
      ADD_FAILURE() << "no error";
    } catch (const EFormDataError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(FormData, DeepNestingIsRefusedNotRecursedInto) {
  // After property "A", every one of the 100000 bytes opens another list. The reader must stop
  // with the 64-level limit in its message instead of recursing that deep.
  Bytes data = Concat({Of("NBF1"), {5}, Of("TForm"), {2}, Of("F1"), {1}, Of("A")});
  data.insert(data.end(), 100000, 1);  // lists inside lists
  try {
    ReadFormData(data);
    ADD_FAILURE() << "no error";
  } catch (const EFormDataError& e) {
    EXPECT_NE(std::string(e.what()).find("nesting deeper than 64"), std::string::npos) << e.what();
  }
}

// Every prefix of a valid description, and every single-byte change of it,
// must either parse or throw EFormDataError: never crash or read outside the
// buffer (the sanitizer build checks the latter).
TEST(FormData, TruncatedAndCorruptedDescriptionsNeverReadOutOfBounds) {
  const Bytes good = WriteFormData(Sample(kBlock));
  // n stops one short of the full length, so every proper prefix must throw; a cut-off stream is
  // never accepted.
  for (std::size_t n = 0; n < good.size(); ++n) {
    Bytes cut(good.begin(), good.begin() + n);
    EXPECT_THROW(ReadFormData(cut.data(), cut.size()), EFormDataError) << "prefix of " << n << " bytes";
  }
  // Flips start at byte 4 so the signature survives and the damage reaches the parser's later
  // checks. Whether a flipped copy parses or throws is not checked; only another exception type,
  // or a crash, fails the test.
  for (std::size_t i = 4; i < good.size(); ++i) {
    for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      Bytes bad = good;
      bad[i] ^= flip;
      try {
        ReadFormData(bad.data(), bad.size());
      } catch (const EFormDataError&) {
      }
    }
  }
  // A null pointer with zero length must throw instead of being dereferenced.
  EXPECT_THROW(ReadFormData(nullptr, 0), EFormDataError);
}

TEST(FormData, WriterRefusesWhatTheLayoutCannotHold) {
  struct Case {
    const char* what;
    std::function<void(TFormObject&)> change;
  };
  // Each case breaks one limit of the layout. Names have a single length byte, so at most 255
  // bytes. A zero name length is where a property list ends (see the children case above), so an
  // empty property name cannot be written. A double must be 8 bytes, not 3. Set elements must not
  // be empty. Type 40 is unknown.
  const std::vector<Case> cases = {
      {"name over 255 bytes", [](TFormObject& f) { f.Add(std::string(256, 'n'), TFormValue::Int(1)); }},
      {"unnamed property", [](TFormObject& f) { f.Add("", TFormValue::Int(1)); }},
      {"no class name", [](TFormObject& f) { f.ClassName.clear(); }},
      {"number of the wrong size", [](TFormObject& f) { f.Add("X", Raw(TFormValueType::vaDouble, Bytes(3))); }},
      {"empty set element", [](TFormObject& f) { f.Add("S", TFormValue::SetOf({""})); }},
      {"unknown type", [](TFormObject& f) { f.Add("U", Raw(TFormValueType(40), {})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFormObject form = Sample(kBlock);
    c.change(form);
    EXPECT_THROW(WriteFormData(form), EFormDataError);
  }
}

namespace {

// The search FindCompressedData makes, done on the whole tree: the oracle for
// the finder, which checks and searches the data in one pass.
const TFormObject* FirstWithCompressedData(const TFormObject& obj) {
  // Only the object's own properties are checked, never those inside collection items. The object
  // comes before its children, and children are searched in order, so the first owner in pre-order
  // wins.
  if (obj.FindProperty("CompressedData")) return &obj;
  for (const TFormObject& child : obj.Children)
    if (const TFormObject* found = FirstWithCompressedData(child)) return found;
  return nullptr;
}

std::string TreeSearch(const Bytes& data, std::string_view objectName) {
  try {
    // The whole tree is parsed first, so any parse error becomes the answer before any search
    // happens.
    const TFormObject root = ReadFormData(data);
    // An empty name means "first owner anywhere". Otherwise the tree's own name lookup is used,
    // and the property is then checked on that object only.
    const TFormObject* owner = objectName.empty() ? FirstWithCompressedData(root) : root.FindObject(objectName);
    if (!owner) return objectName.empty() ? "no owner" : "no object " + std::string(objectName);
    const TFormProperty* p = owner->FindProperty("CompressedData");
    if (!p) return "no property on " + owner->Name;
    if (p->Value.Type != TFormValueType::vaBinary) return "not raw data on " + owner->Name;
    return "found " + std::string(p->Value.Bytes.begin(), p->Value.Bytes.end());
  } catch (const EFormDataError& e) {
    return e.what();
  }
}

// Turns the finder's messages into the short strings TreeSearch returns. Parse errors pass through
// whole, so both sides must report the same first fault at the same offset.
std::string Finder(const Bytes& data, std::string_view objectName) {
  try {
    const Bytes found = FindCompressedData(data.data(), data.size(), objectName);
    return "found " + std::string(found.begin(), found.end());
  } catch (const EFormDataError& e) {
    const std::string m = e.what();
    if (m.rfind("Invalid form data", 0) == 0) return m;
    if (m == "Form data holds no \"CompressedData\" property") return "no owner";
    // The first quoted text is the object name in the "no object" and "has no property" messages.
    // In the "not raw data" message the first quote is the property name, so that branch looks for
    // the text after `of "` instead; for example, `"CompressedData" of "Mosphere" is not raw data
    // (value type 6)` becomes "not raw data on Mosphere".
    const std::size_t q = m.find('"');
    const std::string name = m.substr(q + 1, m.find('"', q + 1) - q - 1);
    if (m.rfind("Form data has no object named", 0) == 0) return "no object " + name;
    if (m.find("has no \"CompressedData\" property") != std::string::npos) return "no property on " + name;
    if (m.find("is not raw data") != std::string::npos) {
      const std::size_t of = m.find("of \"") + 4;
      return "not raw data on " + m.substr(of, m.find('"', of) - of);
    }
    return "unexpected message: " + m;
  }
}

}  // namespace

TEST(FormData, FinderAgreesWithTheTreeSearch) {
  // A label named "MOSPHERE" is inserted first. The name lookup stops at it even though it lacks
  // the property and the later "Mosphere" has it.
  TFormObject twins = Sample(kBlock);  // a first "Mosphere" without the property, then the stored skin's
  TFormObject plain;
  plain.ClassName = "TLabel";
  plain.Name = "MOSPHERE";
  twins.Children.insert(twins.Children.begin(), plain);
  TFormObject inItem = Sample(kBlock);  // a collection item's property is not the object's
  inItem.Children.pop_back();
  // The stored skin is removed, and a lower-case "compresseddata" is placed inside a collection
  // item, where no search looks.
  inItem.Properties.back().Value.Items[1].Properties = {{"compresseddata", TFormValue::Binary({9})}};
  TFormObject twice = Sample(kBlock);  // the first of two properties counts
  // A second CompressedData is added after the first; the first one must still win.
  twice.Children.back().Add("CompressedData", TFormValue::Binary({8}));
  TFormObject typed = Sample(kBlock);
  // Replaces the block with an integer, for the "not raw data" answer.
  typed.Children.back().Properties.back().Value = TFormValue::Int(5);

  for (const TFormObject& form : {Sample(kBlock), twins, inItem, twice, typed}) {
    const Bytes good = WriteFormData(form);
    std::vector<Bytes> variants;
    // The variants are every proper prefix, every flip of each byte after the signature with three
    // masks, and finally the intact stream. Each is asked about five names: exact case, other
    // case, none, an object without the property, and one that does not exist.
    for (std::size_t n = 0; n < good.size(); ++n) variants.emplace_back(good.begin(), good.begin() + n);
    for (std::size_t i = 4; i < good.size(); ++i) {
      for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
        variants.push_back(good);
        variants.back()[i] ^= flip;
      }
    }
    variants.push_back(good);
    for (const Bytes& data : variants) {
      for (const char* name : {"Mosphere", "mosphere", "", "Memo1", "nosuch"})
        ASSERT_EQ(Finder(data, name), TreeSearch(data, name)) << "object \"" << name << "\"";
    }
  }
  // Fixed answers for the special forms, so the finder and the oracle cannot agree on a wrong
  // result.
  EXPECT_EQ(Finder(WriteFormData(twins), "Mosphere"), "no property on MOSPHERE");
  EXPECT_EQ(Finder(WriteFormData(inItem), ""), "no owner");
  EXPECT_EQ(Finder(WriteFormData(twice), ""), "found " + std::string(kBlock.begin(), kBlock.end()));
}
