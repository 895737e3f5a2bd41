-- A tour of the record types of a ready state: create a product record,
-- write and read its fields, walk its structure descriptor and print the
-- record as JSON.
--   ttbase lua examples/record.lua [PRODUCT-ID]

local productId = (arg and arg[1]) or "P001"

local product = CProduct()
product.m_nInstitutionId = 8
product:setData(ITSM_FIELD_ID, productId)
product:setData(ITSM_FIELD_NAME, "Growth fund")
product:setData(10, true)                  -- a field the structure does not describe

-- A Lua number fits three setData overloads, so numbers travel in lists.
local limits = DoubleVec()
limits:push_back(1.5)
limits:push_back(2.25)
product:setData(11, limits)

print("key:         " .. product:getKey())
print("name:        " .. product:getString(ITSM_FIELD_NAME))
print("flag:        " .. tostring(product:getBool(10)))
print("institution: " .. product.m_nInstitutionId)
print("limits:      " .. product:getVDouble(11):size() .. " values")

local des = product:getStructDes()
print(string.format("structure %d %s:", des.m_nId, des.m_strName))
local ids = des.m_fields:keys()
for i = 0, ids:size() - 1 do
  local field = des.m_fields:get(ids:at(i))
  print(string.format("  field %d %-14s type %d", field.m_nId, field.m_strName:at(0), field.m_nType))
end

print(product:toString())
print(product:toBson():jsonString())
