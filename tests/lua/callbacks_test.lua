-- Lua functions handed to native code and called later.
CallbacksTest = {clicks = {}}

function CallbacksTest.wire(button)
  button:SetHandler(function(text)
    CallbacksTest.clicks[#CallbacksTest.clicks + 1] = text
    return #CallbacksTest.clicks
  end)
  button:SetNotifier(function(n) CallbacksTest.notified = n end)
end

local function explode(reason)
  error("callback failed: " .. reason)
end

function CallbacksTest.failing(reason)
  explode(reason)
end

function CallbacksTest.double(x) return x * 2 end
