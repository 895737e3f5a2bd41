// The record block as scripts see it: IData, its descriptors and IDataVec.
#include "lua_test_state.h"

namespace ttservice {
namespace testing {
namespace {

// Exercises records, their descriptors and record lists through Lua chunks, with four tables
// feeding one parameterized body. The rows go from writing fields, through the typed getters and
// the text and BSON forms, to the descriptors behind a record and the lists that hold records.
// Ownership is the common thread: a record reached through a field or a list is the same object
// the script put there, so a change made on either side shows on the other, while an IntVec read
// from a field is a copy.
class RecordBindings : public LuaCaseTest {};

TEST_P(RecordBindings, Chunk) { runCase(); }

// A Lua 5.1 number does not say whether it is an integer or a double, so setData(2, 2) fits
// several overloads and raises; the field keeps its earlier value. Booleans and strings fit just
// one, and numbers go in here through typed lists. Despite its name, getData with a value writes
// the field and returns nothing, hence the count of 0 from select. 2^40 does not fit in 32 bits,
// so it would expose a LongVec narrowed to int.
const LuaCase kWriting[] = {
    {"SetDataBoolean", "local p = CProduct() p:setData(7, true) assert(p:getBool(7) == true)", nullptr},
    {"SetDataString", "local p = CProduct() p:setData(1, 'P001') assert(p:getString(1) == 'P001')", nullptr},
    {"GetDataWritesLikeSetData",
     "local a, b = CProduct(), CProduct() "
     "local r = select('#', a:getData(1, 'P001')) b:setData(1, 'P001') "
     "assert(r == 0 and a:getString(1) == 'P001' and a:toString() == b:toString())",
     nullptr},
    {"GetDataBoolean", "local p = CProduct() p:getData(7, false) assert(p:getBool(7) == false and p:getInt(7) == 0)",
     nullptr},
    {"NumberIsAmbiguous", "local p = CProduct() p:setData(2, 2)", "Ambiguous"},
    {"NumberLeavesRecordUnchanged",
     "local p = CProduct() p:setData(2, 'keep') "
     "assert(not pcall(p.setData, p, 2, 2)) assert(not pcall(p.getData, p, 2, 2.5)) "
     "assert(p:getString(2) == 'keep')",
     nullptr},
    {"NumericStringFieldIdInSetData", "local p = CProduct() p:setData('5', true)", "No matching overload"},
    {"NumericStringFieldIdInGetInt", "local p = CProduct() return p:getInt('5')", "No matching overload"},
    {"Lists",
     "local p = CProduct() local v = IntVec() v:push_back(4) v:push_back(-5) p:setData(9, v) "
     "local s = StringVec() s:push_back('a') p:setData(10, s) "
     "local b = BoolVec() b:push_back(true) p:setData(11, b) "
     "local d = DoubleVec() d:push_back(1.5) p:setData(12, d) "
     "local l = LongVec() l:push_back(2^40) p:setData(13, l) "
     "local got = p:getVInt(9) assert(got:size() == 2 and got:at(1) == -5) "
     "assert(p:getVString(10):at(0) == 'a' and p:getVBool(11):at(0) == true) "
     "assert(p:getVDouble(12):at(0) == 1.5 and p:getVLong(13):at(0) == 2^40) "
     "got:push_back(6) assert(p:getVInt(9):size() == 2)",
     nullptr},
    {"SubRecordIsShared",
     "local p, c = CProduct(), CCategoryInfo() p:setData(20, c) c:setData(1, 'late') "
     "assert(p:getIData(20):getString(1) == 'late')",
     nullptr},
    {"PlainIDataIsAccepted",
     "local p = CProduct() local g = CProductGroup() g:setData(20, p) "
     "local back = g:getIData(20) back:setData(1, 'via back') assert(p:getString(1) == 'via back')",
     nullptr},
};
// The case name becomes part of the test name, so it must be unique within its table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Writing, RecordBindings, ::testing::ValuesIn(kWriting),
                         [](const auto& info) { return std::string(info.param.name); });

// An unset field is no error: the getters answer false, 0, an empty string or an empty list, and
// getIData answers nil. A script therefore cannot tell an absent number from a stored 0 by getInt.
// The key '564|P001' joins the struct id and the value of field 1. 2^53 is 9007199254740992, the
// end of the range in which a Lua number holds every integer exactly. IData, StructDes and
// FieldDes exist as classes but cannot be called to make an object.
const LuaCase kReading[] = {
    {"EmptySubRecordIsNil", "local p = CProduct() assert(p:getIData(3) == nil)", nullptr},
    {"AbsentFieldsYieldZeroValues",
     "local p = CProduct() assert(p:getBool(99) == false and p:getInt(99) == 0 and p:getLong(99) == 0) "
     "assert(p:getDouble(99) == 0 and p:getString(99) == '' and p:getVInt(99):size() == 0) "
     "assert(p:getVIData(99):size() == 0)",
     nullptr},
    {"GetLongCarriesLargeValues",
     "local p = CProduct() local l = LongVec() l:push_back(2^53) p:setData(1, l) "
     "assert(p:getVLong(1):at(0) == 9007199254740992)",
     nullptr},
    {"KeyTextAndBson",
     "local p = CProduct() p:setData(1, 'P001') p:setData(7, true) "
     "assert(p:getKey() == '564|P001') assert(p:toString():find('id=\"P001\"', 1, true)) "
     "local doc = p:toBson() assert(not doc:isEmpty() and doc:objsize() > 5) "
     "assert(doc:jsonString():find('\"id\" : \"P001\"', 1, true))",
     nullptr},
    {"InstitutionIdProperty",
     "local p = CProduct() assert(p.m_nInstitutionId == 0) p.m_nInstitutionId = 17 assert(p.m_nInstitutionId == 17)",
     nullptr},
    {"IDataIsNotConstructible", "local x = IData()", "attempt to call"},
    {"StructDesIsNotConstructible", "local x = StructDes()", "attempt to call"},
    {"FieldDesIsNotConstructible", "local x = FieldDes()", "attempt to call"},
};
INSTANTIATE_TEST_SUITE_P(Reading, RecordBindings, ::testing::ValuesIn(kReading),
                         [](const auto& info) { return std::string(info.param.name); });

// Forbidden writes run inside pcall so that the chunk can go on and check that the old value
// survived, such as m_nId still being 564. Looking up an unknown field id gives nil rather than an
// error. In the last row only names is still held when the collector runs; the second pass matters
// because Lua 5.1 finalizes a userdata in one cycle and frees it in a later one. The list must
// still read 'id' after that.
const LuaCase kDescriptors[] = {
    {"StructDesProperties",
     "local d = CProduct():getStructDes() "
     "assert(d.m_nId == 564 and d.m_nBaseId == 0 and d.m_strName == 'CProduct')",
     nullptr},
    {"StructDesIdIsReadOnly",
     "local d = CProduct():getStructDes() assert(not pcall(function() d.m_nId = 7 end)) assert(d.m_nId == 564)",
     nullptr},
    {"AssigningRaisesError", "local d = CProduct():getStructDes() d.m_nId = 7", "property"},
    {"FieldsAreReadOnly",
     "local d = CProduct():getStructDes() assert(not pcall(function() d.m_fields = 1 end)) "
     "assert(not pcall(function() d.m_strName = 'x' end)) assert(d.m_strName == 'CProduct')",
     nullptr},
    {"WalkFields",
     "local fields = CProduct():getStructDes().m_fields local keys = fields:keys() "
     "assert(fields:size() == 3 and keys:size() == 3 and fields:has(1) and not fields:has(99)) "
     "assert(fields:get(99) == nil) "
     "local f = fields:get(keys:at(0)) assert(f.m_nId == 1 and f.m_nType == EDT_STRING)",
     nullptr},
    {"FieldNameIsAList",
     "local f = CProduct():getStructDes().m_fields:get(1) local names = f.m_strName "
     "assert(type(names) == 'userdata' and names:size() == 1 and names:at(0) == 'id')",
     nullptr},
    {"FieldDesIsReadOnly",
     "local f = CProduct():getStructDes().m_fields:get(1) "
     "assert(not pcall(function() f.m_nId = 5 end)) assert(not pcall(function() f.m_strName = StringVec() end)) "
     "assert(f.m_nId == 1)",
     nullptr},
    {"DescriptorListIsConstant",
     "local names = CProduct():getStructDes().m_fields:get(1).m_strName "
     "pcall(names.push_back, names, 'changed') "
     "assert(CCategoryInfo():getStructDes().m_fields:get(1).m_strName:size() == 1)",
     nullptr},
    {"ReferenceOutlivesItsOwnerObject",
     "local names = CProduct():getStructDes().m_fields:get(1).m_strName collectgarbage() collectgarbage() "
     "assert(names:at(0) == 'id')",
     nullptr},
};
INSTANTIATE_TEST_SUITE_P(Descriptors, RecordBindings, ::testing::ValuesIn(kDescriptors),
                         [](const auto& info) { return std::string(info.param.name); });

// Indexes start at 0, unlike Lua tables, so in a list of one record at(1) is already past the end.
// at(0.5) must raise rather than be cut to 0 and answer the first record. Pushing nil stores an
// empty pointer that counts as an element: size is 1 and at(0) gives nil, so a nil element does
// not mark the end of a list.
const LuaCase kRecordLists[] = {
    {"NewListIsEmpty", "assert(IDataVec():size() == 0)", nullptr},
    {"ListSharesRecords",
     "local v, p = IDataVec(), CProduct() v:push_back(p) assert(v:size() == 1) "
     "v:at(0):setData(1, 'through list') assert(p:getString(1) == 'through list') "
     "p:setData(2, 'through record') assert(v:at(0):getString(2) == 'through record')",
     nullptr},
    {"AtPastEndRaises", "local v = IDataVec() v:push_back(CProduct()) return v:at(1)", "out of range"},
    {"AtNegativeRaises", "local v = IDataVec() v:push_back(CProduct()) return v:at(-1)", "out of range"},
    {"AtFractionRaises", "local v = IDataVec() v:push_back(CProduct()) return v:at(0.5)", "out of range"},
    {"RecordListField",
     "local v, p = IDataVec(), CProduct() v:push_back(CAccountInfo()) p:setData(30, v) "
     "local back = p:getVIData(30) assert(back:size() == 1) back:at(0):setData(1, 'acc') "
     "assert(v:at(0):getString(1) == 'acc')",
     nullptr},
    {"EmptyPointerElementIsNil", "local v = IDataVec() v:push_back(nil) assert(v:size() == 1 and v:at(0) == nil)",
     nullptr},
    {"ValueListAtRaises", "local v = StringVec() return v:at(0)", "out of range"},
};
// The prefix keeps the four tables apart in test names, as in
// RecordLists/RecordBindings.Chunk/AtPastEndRaises; a new table needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(RecordLists, RecordBindings, ::testing::ValuesIn(kRecordLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing
}  // namespace ttservice
