-- wrk: each request is one player's start, the version document and then the catalogue, as the
-- program asks for them (Qt's Accept-Encoding), on a connection of its own, closed after the
-- catalogue as the program's run ends. The two go out together: wrk waits for both answers.
--
--   wrk -s bench/startup-exchange.lua URL -- VERSION_PATH CATALOGUE_PATH [ETAG]
--
-- With ETAG the catalogue is asked for with If-None-Match, as by a program that kept it.
local exchange

function init(args)
    local version = wrk.format("GET", args[1], {["Accept-Encoding"] = "gzip, deflate"})
    local catalogueHeaders = {["Accept-Encoding"] = "gzip, deflate", ["Connection"] = "close"}
    if args[3] then
        catalogueHeaders["If-None-Match"] = args[3]
    end
    exchange = version .. wrk.format("GET", args[2], catalogueHeaders)
end

function request()
    return exchange
end
