-- A strategy's first look at the market rules, on the data the host loaded:
-- which public stock types an instrument has, how it is counted and stepped,
-- how many days a repo ties the capital up, and the trade dates ahead.
--
--   ttbase --now 20240927 lua examples/strategy.lua [MARKET CODE]...
local tt = require "ttservice"

local instruments = {}
for i = 1, #arg - 1, 2 do
  instruments[#instruments + 1] = {arg[i], arg[i + 1]}
end
if #instruments == 0 then
  instruments = {{"SH", "600000"}, {"SH", "113050"}, {"SHFE", "cu2403"}, {"SH", "204001"}, {"SZ", "131810"}}
end

local today = os.date("%Y%m%d")

-- The public stock types that hold for the instrument, in ascending order.
local function stockTypes(market, code)
  local held = {}
  for _, stockType in ipairs(tt.definedStockTypes()) do
    if tt.isTypedStock(stockType, market, code) then held[#held + 1] = stockType end
  end
  return table.concat(held, " ")
end

for _, instrument in ipairs(instruments) do
  local market, code = instrument[1], instrument[2]
  print(market .. " " .. code)
  print("  stock types   " .. stockTypes(market, code))
  print("  board lot     " .. tt.getStockTradeUnit(market, code))
  print("  buy step      " .. tt.getTradeMinUnit(market, code, tt.OPT_BUY))
  print("  unit word     " .. tt.utf8(tt.getStockUnit(market, code)))
  local days = tt.getCapOccupationDaysBycode(market, code, today)
  if days > 0 then print("  repo days     " .. days .. " (done " .. today .. ")") end
end

-- A calendar answer comes with "provisional" when it rests on a day whose
-- exchange notice is not out, and is nil with the reason outside the calendar.
local function calendarLine(label, answer, note)
  print(label .. tostring(answer) .. (note and " (" .. note .. ")" or ""))
end
local year = today:sub(1, 4)
calendarLine("next trade date    ", tt.nextTradeDate(today))
calendarLine("trade dates left   ", tt.countTradeDates(today, year .. "1231"))
calendarLine("in 250 trade dates ", tt.advanceTradeDate(today, 250))
log(LLV_INFO, #instruments .. " instruments checked for " .. today)
